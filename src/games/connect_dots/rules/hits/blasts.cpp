/*
 * Works out what firecrackers destroy and which dots may turn into new ones. getRocketTiles starts
 * a blast for each firecracker among the collected dots, and FollowBlast adds further blasts for
 * those that the lines reach, all of them writing to one ChainReaction. The board is read and not
 * changed, so carrying out the result is left to the caller.
 */
#include "games/connect_dots/rules/hits/blasts.h"

#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr int kVerticalCombo = 7;
constexpr int kHorizontalCombo = 8;

// Follows the lines of blast `index`. Firecrackers that they reach join the end of the list.
void FollowBlast(const Board& board, const Dots& collected, size_t index, ChainReaction& reaction) {
  // This refers to the dot and not to its Blast, so it stays valid when push_back below moves the
  // storage of the list.
  const Dot& firecracker = *reaction.blasts[index].firecracker;
  for (const Cell cell :
       BlastCells(board, firecracker.location_on_map, *firecracker.rocketDirection)) {
    if (Dot* fixture = board.FixtureAt(cell)) {
      AddOnce(fixture->Is(EnumTileType::Camera) ? reaction.cameras : reaction.giftBoxes, fixture);
    }
    Dot* dot = board.DotAt(cell);
    if (!dot || dot->Is(EnumTileType::Pinata)) continue;

    AddOnce(reaction.crossedDots, cell);
    // A dot enters rocketAmount once, so one that two lines cross belongs to the blast that was
    // followed first.
    if (Has(collected, dot) || !AddOnce(reaction.rocketAmount, dot)) continue;
    if (dot->isRocket()) {
      reaction.blasts.push_back({.firecracker = dot, .hits = {}, .waits = true});
    } else {
      reaction.blasts[index].hits.push_back(dot);
    }
  }
}

}  // namespace

ChainReaction getRocketTiles(const Board& board, const Dots& collected) {
  ChainReaction reaction;
  for (Dot* dot : collected) {
    if (dot->isRocket()) {
      reaction.blasts.push_back({.firecracker = dot, .hits = {}, .waits = false});
    }
  }
  // The size is read afresh on each pass because FollowBlast appends to the list. The loop ends
  // because rocketAmount admits each firecracker that is reached only once.
  for (size_t index = 0; index < reaction.blasts.size(); ++index) {
    FollowBlast(board, collected, index, reaction);
  }
  return reaction;
}

// For Cross the origin comes up twice, once in the column and once in the row: 6 rows and 5
// columns give 11 entries.
Cells BlastCells(const Board& board, Cell origin, RocketDirection direction) {
  Cells cells;
  if (direction != RocketDirection::Horizontal) {
    for (int y = 0; y < board.Rows(); ++y) {
      cells.push_back({origin.x, y});
    }
  }
  if (direction != RocketDirection::Vertical) {
    for (int x = 0; x < board.Columns(); ++x) {
      cells.push_back({x, origin.y});
    }
  }
  return cells;
}

Cells BlastSteps(RocketDirection direction) {
  Cells steps;
  if (direction != RocketDirection::Vertical) steps.insert(steps.end(), {{-1, 0}, {1, 0}});
  if (direction != RocketDirection::Horizontal) steps.insert(steps.end(), {{0, 1}, {0, -1}});
  return steps;
}

// A chain of 7 gives Vertical, 8 gives Horizontal and any other number Cross, small ones included,
// so the caller has to decide whether a chain earns a firecracker at all.
RocketDirection ComboDirection(int comboAmount) {
  if (comboAmount == kVerticalCombo) return RocketDirection::Vertical;
  if (comboAmount == kHorizontalCombo) return RocketDirection::Horizontal;
  return RocketDirection::Cross;
}

bool CanBecomeComboRocket(const Dot& dot) {
  return !dot.isRocket() && !dot.currentState && !dot.Is(EnumTileType::Red) &&
         !dot.Is(EnumTileType::Pinata);
}

Dots CheckForNewFireckrackers(const Board& board, const Chain& chain) {
  if (!chain.is_selected_square()) return {};
  Dots enclosed = board.AllDots();
  // The enclosure test comes last, so it walks the chain only for dots that the other tests let
  // through.
  std::erase_if(enclosed, [&](const Dot* dot) {
    return dot->Is(EnumTileType::Pinata) || dot->Is(chain.HandleMultiColorMatching()) ||
           chain.Contains(*dot) ||
           !TileSensor::IsTileInsideClosedForm(dot->location_on_map, chain.selected_dots());
  });
  return enclosed;
}

}  // namespace mm::connect_dots
