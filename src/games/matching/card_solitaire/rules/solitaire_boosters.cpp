/*
 * Takes moves back and applies the boosters and the play-on to the board state that the moves
 * share. Undo reverses the newest history entry, Shuffle trades the places of the board cards, and
 * the remaining methods create pot cards through NewPotCard. New cards are appended to _cards and
 * removed ones are only marked Gone, so card ids stay valid throughout.
 */
#include <algorithm>

#include "games/matching/card_solitaire/rules/solitaire.h"
#include "games/matching/common/place_shuffle.h"

namespace mm::card_solitaire {
namespace {

constexpr int kStreakBonusCards = 2;
constexpr int kFewestCardsForBonus = 2;
constexpr int kPlayOnCards = 5;
constexpr int kCurtainPlayOnCards = 2;

}  // namespace

bool Solitaire::CanUndo() const {
  if (_history.empty() || !_pileTop) return false;
  const Card& top = _cards[*_pileTop];
  // A top that came from Gone was not laid there by a move, as with the first pile card, so there
  // is nothing to return it to.
  return !top.joker && top.cameFrom != Place::Gone;
}

std::optional<int> Solitaire::Undo() {
  if (!CanUndo()) return std::nullopt;
  const int id = *_pileTop;
  const Move move = _history.back();
  _history.pop_back();

  Card& card = _cards[id];
  // Must be cleared before UpdateCovers, which skips selected cards.
  card.selected = false;
  card.active = true;
  const bool fromBoard = card.cameFrom == Place::Board;
  if (fromBoard) {
    card.place = Place::Board;
    // The card returns at the end of the board order, not at its former index, so code that takes
    // the first free card may find another one.
    _board.push_back(id);
    _covers.PutBack(_coverIds[id]);
    if (card.curtainBeforeTap != kNoCurtain) card.curtain = card.curtainBeforeTap;
    // Its bomb stays defused, but a bomb that a shuffle brings to it fires.
    card.bombAttached = true;
  } else {
    card.place = Place::Pot;
    card.faceUp = false;
    // Goes to the front, so it is the next card drawn.
    _pot.insert(_pot.begin(), id);
  }
  card.cameFrom = Place::Gone;

  // Only the cards that the move changed take their last state back.
  for (auto changed = move.changedSpecials.rbegin(); changed != move.changedSpecials.rend();
       ++changed) {
    Card& special = _cards[*changed];
    if (special.previousSpecialStates.empty()) continue;
    special.face = special.previousSpecialStates.back();
    special.previousSpecialStates.pop_back();
  }

  _pileTop = move.previousTop;
  if (move.potAdded && !_pot.empty()) {
    _cards[_pot.back()].place = Place::Gone;
    _pot.pop_back();
  }
  if (fromBoard && streakActive && _streak) _streak->Decrease();
  // Runs before the cover update, while the cards that the move uncovered are still free, because
  // Land ticked them as well.
  ChangeBombAmount(+1);
  UpdateCovers();
  return id;
}

void Solitaire::Shuffle() {
  struct PlaceState {
    matching::Vec3 position;
    int sortOrder, curtain, bomb, startBomb;
  };
  std::vector<PlaceState> places;
  for (const int id : _board) {
    const Card& card = _cards[id];
    places.push_back({card.position, card.sortOrder, card.curtain, card.bomb, card.startBomb});
  }
  matching::ShufflePlaces(places, matching::ShuffleSwaps(static_cast<int>(places.size()), 1, _noise,
                                                         matching::SmallBoards::SwapEnds));
  for (size_t i = 0; i < _board.size(); ++i) {
    Card& card = _cards[_board[i]];
    const PlaceState& place = places[i];
    card.position = place.position;
    card.sortOrder = place.sortOrder;
    card.curtain = place.curtain;
    // A count of 0 becomes no bomb, so one that has run out does not travel to another card.
    card.bomb = place.bomb > 0 ? place.bomb : kNoBomb;
    card.startBomb = place.startBomb;
    // Keeps Reveal from redealing a card that the new places uncover; a shuffle moves faces but
    // does not draw new ones.
    card.shuffleLock = true;
    _covers.Move(_coverIds[_board[i]], card.position);
  }
  // One update after all pieces have moved, so covers are not judged on a half-shuffled board.
  UpdateCovers();
  for (const int id : _board) {
    Card& card = _cards[id];
    card.faceUp = card.active;
    card.shuffleLock = false;
  }
}

std::vector<int> Solitaire::AddStreakBonus() {
  // Called from within Land, this still counts the card being played, which leaves _board only
  // later.
  if (std::ssize(_board) < kFewestCardsForBonus) return {};
  return InsertPotCards(kStreakBonusCards);
}

// The caller has to put the returned id into _pot. Growing _cards may invalidate references to
// cards held across the call.
int Solitaire::NewPotCard() {
  Card card{.place = Place::Pot, .faceUp = false};
  if (!_colorPool.empty()) card.face = {_rng.Pick(_colorPool), _rng.Range(0, kNumberCount)};
  _cards.push_back(std::move(card));
  _coverIds.push_back(-1);
  return static_cast<int>(_cards.size()) - 1;
}

std::vector<int> Solitaire::InsertPotCards(int amount) {
  const int size = static_cast<int>(_pot.size());
  // Inserts near the middle from three cards up: a pot of 7 gives index 3. Sizes 0, 1 and 2 give
  // -1, 0 and 0, which all fall through to the end.
  const int at = std::min((size - 1) / 2, size - 1);
  std::vector<int> added;
  for (int i = 0; i < amount; ++i) {
    added.push_back(NewPotCard());
  }
  const auto where = at > 0 && at < size ? _pot.begin() + at : _pot.end();
  _pot.insert(where, added.begin(), added.end());
  return added;
}

std::vector<int> Solitaire::PlayOn(FailMode failMode) {
  std::vector<int> added;
  const auto append = [&](int amount) {
    for (int i = 0; i < amount; ++i) {
      added.push_back(NewPotCard());
      _pot.push_back(added.back());
    }
  };
  if (failMode == FailMode::Bomb) {
    for (const int id : FreeBoardCards()) {
      Card& card = _cards[id];
      // Every free card with a starting count is refilled; this branch adds no pot cards, so the
      // returned list is empty.
      if (card.startBomb > 0) card.bomb = card.startBomb;
    }
  } else if (failMode == FailMode::Curtain) {
    // Covers the whole board, so cards still lying under others lose their curtains too.
    for (const int id : _board) {
      _cards[id].curtain = kNoCurtain;
    }
    append(kCurtainPlayOnCards);
  } else {
    append(kPlayOnCards);
    if (streakActive && _streak) _streak->Reset();
  }
  // Without this Settle would go on answering Lost.
  _explodedBomb.reset();
  return added;
}

}  // namespace mm::card_solitaire
