/*
 * Turns each dot that the finger reaches into one step of the chain: a start, an extension, a
 * closed loop, a step back or nothing. Reach settles borrowed colours first, then tries the cases
 * in a fixed order, and Append or StepBack changes _dots and collects the looks for the caller to
 * show. A closed loop is stored as its first-met dot repeated at the end, and is_selected_square,
 * DotList and StepBack all build on that repeat.
 */
#include "games/connect_dots/rules/chain.h"

#include <algorithm>
#include <tuple>

#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "platform/lists.h"

namespace mm::connect_dots {

using enum ChainStep::Kind;

ChainStep Chain::Reach(const Board& board, Dot& dot) {
  const bool closed = is_selected_square();
  if (closed && !Contains(dot)) return {};

  UpdateLastHoveredDot(&dot);
  // Colours are lent before the comparison, so a multicolour dot is judged with the index it has
  // just borrowed.
  CheckForMulticolor(dot);
  if (!CheckSameColor(dot)) return {};

  if (IsEmpty()) return Join(dot);
  // Comes before the closed test so that a loop can be opened again: in A B C D A, reaching D
  // takes the last A off.
  if (&dot == get_before_last_dot()) return StepBack();
  if (closed) return {};
  if (TileSensor::SingleTouch(get_last_dot()->location_on_map, dot.location_on_map)) {
    return Join(dot);
  }
  return Jump(board, dot);
}

// A fast finger may skip one dot of a straight run.
ChainStep Chain::Jump(const Board& board, Dot& dot) {
  const Cell head = get_last_dot()->location_on_map;
  for (const Cell step : kSideSteps) {
    // With the head at (2,3) and the dot at (4,3), only the step (1,0) fits, and the middle is
    // (3,3).
    if (head + step + step != dot.location_on_map) continue;
    Dot* middle = board.DotAt(head + step);
    // Just one direction can lead to the dot, so a missing, differently coloured or already
    // chained middle ends the search and the step is ignored.
    if (!middle || middle->match_index != dot.match_index || Contains(*middle)) break;
    ChainStep jump{.dots = {middle, &dot}};
    Append(*middle, jump.looks);
    // Overwrites nothing but the kind: the landing dot decides it, so a jump onto a chained dot
    // reports Closed.
    jump.kind = Append(dot, jump.looks);
    return jump;
  }
  return {};
}

ChainStep Chain::Join(Dot& dot) {
  ChainStep step{.dots = {&dot}};
  step.kind = Append(dot, step.looks);
  return step;
}

ChainStep::Kind Chain::Append(Dot& dot, std::vector<DotLook>& looks) {
  // Decided before the push, after which Contains would be true for every dot.
  const ChainStep::Kind kind = IsEmpty() ? Started : Contains(dot) ? Closed : Extended;
  Dot* const head = get_last_dot();
  _dots.push_back(&dot);
  if (kind == Closed) {
    // The loop's closing link belongs to the dot that it returns to.
    if (auto state = dot.setConnected(true, head, true, true)) looks.push_back({&dot, *state});
  } else {
    updateSelectedDots(looks);
  }
  return kind;
}

void Chain::updateSelectedDots(std::vector<DotLook>& looks) {
  const Dot* previous = nullptr;
  for (Dot* dot : _dots) {
    if (auto state = dot->setConnected(true, previous, true, false)) looks.push_back({dot, *state});
    previous = dot;
  }
}

// Reach calls this only when a dot before the last exists, so the chain keeps at least one dot.
ChainStep Chain::StepBack() {
  Dot* head = _dots.back();
  _dots.pop_back();
  // A loop's closing dot stays in the chain and only loses the closing link.
  const bool stays = Contains(*head);
  ChainStep step{.kind = SteppedBack, .dots = {head}};
  // For a closing dot both flags are true, which lets setConnected past its early return to take
  // one link off. Any other dot gets false and leaves the chain.
  if (auto state = head->setConnected(stays, nullptr, true, stays)) {
    step.looks.push_back({head, *state});
  }
  return step;
}

void Chain::UpdateLastHoveredDot(Dot* dot) {
  if (_lastHoveredDot && _lastHoveredDot->isMulticolor && !Contains(*_lastHoveredDot)) {
    _lastHoveredDot->TurnTileIntoMultiColor();
  }
  _lastHoveredDot = dot;
}

void Chain::CheckForMulticolor(Dot& dot) {
  // The dot may change during the loop: with Yellow and a multicolour dot chained, a new
  // multicolour dot borrows Yellow from the first and passes it to the second.
  for (Dot* member : _dots) {
    if (member->isMulticolor) {
      member->SetMatchIndex(dot.match_index);
    } else if (dot.isMulticolor) {
      dot.SetMatchIndex(member->match_index);
    }
  }
}

void Chain::Clear() {
  for (Dot* dot : _dots) {
    // A loop's closing dot stands in the chain twice and leaves it once.
    if (dot->currentState) std::ignore = dot->setConnected(false, nullptr, false, false);
  }
  _dots.clear();
  // Follows the clearing, so that a hovered multicolour dot no longer counts as chained and gives
  // its colour back.
  UpdateLastHoveredDot(nullptr);
}

Cells Chain::DotList() const {
  Cells cells = CellsOf(_dots);
  // The repeat stands last, so A B C D A yields four cells.
  if (is_selected_square()) cells.pop_back();
  return cells;
}

bool Chain::Contains(const Dot& dot) const { return Has(_dots, &dot); }

Dot* Chain::get_last_dot() const { return _dots.empty() ? nullptr : _dots.back(); }

Dot* Chain::get_before_last_dot() const { return Length() < 2 ? nullptr : _dots[Length() - 2]; }

// Stepping back never repeats a dot, so any repeat closes a loop of four dots or more.
bool Chain::is_selected_square() const { return std::ranges::count(_dots, get_last_dot()) > 1; }

bool Chain::CheckSameColor(const Dot& dot) const {
  if (dot.Is(EnumTileType::Pinata) || dot.Is(EnumTileType::Camera)) return false;
  // An empty chain accepts any dot that got past the line above.
  return dot.isMulticolor || std::ranges::all_of(_dots, [&](const Dot* member) {
           return member->isMulticolor || member->match_index == dot.match_index;
         });
}

EnumTileType Chain::HandleMultiColorMatching() const {
  // The first plain dot speaks for the whole chain, since CheckSameColor lets no second colour in.
  const auto plain = std::ranges::find(_dots, false, &Dot::isMulticolor);
  return plain == _dots.end() ? EnumTileType::Multicolor : (*plain)->match_index;
}

}  // namespace mm::connect_dots
