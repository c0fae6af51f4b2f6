/*
 * Keeps the state of one board and changes it move by move. A board card goes through Press and
 * then Play, a pot card through DrawFromPot and a booster joker through AddJoker; all three
 * landings end in Land, which sets the new pile top, updates the covers, records the move for undo
 * and ticks the bombs. Cards are addressed by their index in _cards, while the cover graph counts
 * its own pieces, so _coverIds and _cardOfCover translate between the two. Settle reads the result
 * once a move has landed.
 */
#include "games/matching/card_solitaire/rules/solitaire.h"

#include <algorithm>

namespace mm::card_solitaire {
namespace {

// Extra goal counts of the tutorial's first two boards.
constexpr int kFirstBoardGoalBonus = 7;
constexpr int kSecondBoardGoalBonus = 4;
// The helpful pot card never shows the last number of its colour.
constexpr int kHelpfulNumbers = kNumberCount - 1;
constexpr int kPercent = 100;
// A revealed card that matches by colour matches by number instead once in this many.
constexpr int kNumberMatchOdds = 11;

// A number from 0 to 9 other than `other`.
int OtherNumber(Random& rng, int other) {
  // A value outside the range excludes nothing, so the draw covers all numbers.
  if (other < 0 || other >= kNumberCount) return rng.Range(0, kNumberCount);
  // Draws from one number fewer and steps over the gap, which keeps the rest equally likely: with
  // `other` 4 the draw is 0 to 8, 3 stays 3, 4 becomes 5 and 8 becomes 9.
  const int number = rng.Range(0, kNumberCount - 1);
  return number >= other ? number + 1 : number;
}

void Erase(std::vector<int>& list, int id) { std::erase(list, id); }

}  // namespace

// Holds `rng` by reference and `streak` as a plain pointer that may be null, so both must outlive
// this object.
Solitaire::Solitaire(Deal deal, BoardContext context, Random& rng, StreakBar* streak)
    : _rng(rng),
      _context(context),
      _streak(streak),
      _cards(std::move(deal.cards)),
      _board(std::move(deal.board)),
      _pot(std::move(deal.pot)),
      _colorPool(std::move(deal.colorPool)),
      _pileTop(deal.pileTop),
      _minimumPercentage(deal.minimumPercentage),
      _noise(LevelNoise(context.levelNumber, deal.noiseSeed)) {
  _cards[deal.pileTop].place = Place::Pile;
  _coverIds.assign(_cards.size(), -1);
  for (const int id : _board) {
    // Pieces are added in board order and _cardOfCover grows in step, so a piece's id has to equal
    // its place in that list.
    _coverIds[id] = _covers.Add({.position = _cards[id].position, .footprint = kCardFootprint});
    _cardOfCover.push_back(id);
  }
  // The first cover pass: the covered cards turn face down and count toward the goal.
  UpdateCovers();
}

// The order of the joker tests matters: a joker on the pile accepts any other card, but a joker
// offered to an ordinary top does not match.
bool Solitaire::Matches(int id) const {
  if (!_pileTop) return true;
  if (id == *_pileTop) return false;
  const Card& top = _cards[*_pileTop];
  const Card& card = _cards[id];
  if (top.joker) return true;
  if (card.joker) return false;
  return card.face.number == top.face.number || card.face.color == top.face.color;
}

// Unlike CanTap this ignores the tutorial lock, so Settle does not count a level as lost because
// its matching card is locked.
bool Solitaire::IsPlayable(int id) const {
  const Card& card = _cards[id];
  return card.place == Place::Board && card.active && !card.CurtainClosed() && Matches(id);
}

std::vector<int> Solitaire::ActiveMatching() const {
  std::vector<int> matching;
  for (const int id : _board) {
    if (IsPlayable(id)) matching.push_back(id);
  }
  return matching;
}

bool Solitaire::CanTap(int id) const {
  const Card& card = _cards[id];
  return card.place == Place::Board && card.active && !card.tutorialLock && !card.CurtainClosed();
}

// Has to run before Play. Undo gives the curtain back from curtainBeforeTap, but the bomb's count
// is not kept, so it stays defused.
void Solitaire::Press(int id) {
  Card& card = _cards[id];
  card.curtainBeforeTap = std::exchange(card.curtain, kNoCurtain);
  if (card.HasLiveBomb()) card.bomb = kNoBomb;
  card.bombAttached = false;
}

SpecialChanges Solitaire::Play(int id) {
  // The cards beneath become free only in Land's cover update, so a special tile uncovered by this
  // move does not change with it.
  _covers.TakeOff(_coverIds[id]);
  SpecialChanges changes;
  const bool quiet = _cards[id].joker || _context.IsTutorialLevel();
  if (_pileTop && !quiet) changes = ChangeSpecialTiles();
  Land(id, Place::Board, changes);
  return changes;
}

std::optional<int> Solitaire::DrawFromPot(SpecialChanges* changes) {
  if (_pot.empty() || tutorialPot) return std::nullopt;
  const int id = _pot.front();
  // The face is chosen before the special tiles change, so it answers the board as it stood before
  // the draw.
  GiveDrawnFace(_cards[id]);
  _pot.erase(_pot.begin());
  SpecialChanges changed = ChangeSpecialTiles();
  _cards[id].faceUp = true;
  Land(id, Place::Pot, changed);
  if (changes) *changes = std::move(changed);
  return id;
}

int Solitaire::AddJoker() {
  Card joker{.face = {-1, kJokerNumber}, .joker = true, .place = Place::Pile};
  joker.flipDone = true;
  _cards.push_back(std::move(joker));
  // Keeps _coverIds as long as _cards; the joker has no piece in the cover graph.
  _coverIds.push_back(-1);
  const int id = static_cast<int>(_cards.size()) - 1;
  // Coming from Gone marks the joker as something CanUndo refuses.
  Land(id, Place::Gone, {});
  return id;
}

// The move's landing on the pile: the streak, the old top into the history, the curtains, the
// uncovering, and last the bomb tick, so that a card freed by this move ticks with it.
void Solitaire::Land(int id, Place from, SpecialChanges changes) {
  // UpdateCovers passes over selected cards, so the card in play is neither revealed nor turned
  // down again.
  _cards[id].selected = true;
  _cards[id].active = false;
  bool streakAnswer = false;
  const bool joker = _cards[id].joker;
  if (_pileTop && !joker && !_context.IsTutorialLevel() && streakActive && _streak) {
    if (from == Place::Pot) {
      _streak->Reset();
    } else {
      // A full bar adds pot cards within this call.
      streakAnswer = _streak->Increase(_cards[id].face.color);
    }
  }
  // Taken only after the streak call: pot cards added there grow _cards, which may move its
  // elements and leave an earlier reference dangling.
  Card& card = _cards[id];
  const std::optional<int> oldTop = std::exchange(_pileTop, id);
  card.place = Place::Pile;
  card.cameFrom = from;
  // Runs before the cover update, so a card freed by this move keeps its curtain as it was.
  if (!card.joker) SwitchCurtains();
  Erase(_board, id);
  // The pile top is already the landed card, so cards revealed here are redealt against it.
  UpdateCovers();
  if (!oldTop) return;

  Card& old = _cards[*oldTop];
  if (old.joker) {
    old.place = Place::Gone;
    // A card played onto a joker is taken back with the move that laid the joker.
    if (!_history.empty()) {
      // With 5 on the pile, then a joker, then a 7, the history holds one entry whose previous top
      // is the 5; a single undo returns the 7 and shows the 5 again.
      Move& last = _history.back();
      last.potAdded = last.potAdded || streakAnswer;
      last.changedSpecials.insert(last.changedSpecials.end(), changes.cards.begin(),
                                  changes.cards.end());
    }
  } else {
    _history.push_back({.previousTop = *oldTop,
                        .potAdded = streakAnswer,
                        .changedSpecials = std::move(changes.cards)});
  }
  ChangeBombAmount(-1);
}

SpecialChanges Solitaire::ChangeSpecialTiles() {
  SpecialChanges changes;
  for (const int id : _board) {
    Card& card = _cards[id];
    if (!card.active || card.special == SpecialTile::None) continue;
    // One state is pushed for each id put in `changes`, so Undo can pop exactly one for each.
    card.previousSpecialStates.push_back(card.face);
    int& number = card.face.number;
    switch (card.special) {
      case SpecialTile::Increase:
        // Both directions wrap: 9 increases to 0, and 0 decreases to 9.
        number = (number + 1) % kNumberCount;
        changes.increase = true;
        break;
      case SpecialTile::Decrease:
        number = number == 0 ? kNumberCount - 1 : number - 1;
        changes.decrease = true;
        break;
      default:
        // The colour may come out the same; the number is the part that surely differs.
        card.face.color = _rng.Pick(_colorPool);
        number = OtherNumber(_rng, number);
        changes.random = true;
        break;
    }
    changes.cards.push_back(id);
  }
  return changes;
}

void Solitaire::SwitchCurtains() {
  for (const int id : FreeBoardCards()) {
    Card& card = _cards[id];
    if (card.curtain == kCurtainOpen) {
      card.curtain = kCurtainClosed;
    } else if (card.curtain == kCurtainClosed) {
      card.curtain = kCurtainOpen;
    }
  }
}

// Called with -1 by Land and +1 by Undo. Counts of 0 or below are skipped, so a bomb that has run
// out does not go on counting. Of several that reach 0 together, the first in board order is
// recorded.
void Solitaire::ChangeBombAmount(int amount) {
  for (const int id : FreeBoardCards()) {
    Card& card = _cards[id];
    if (!card.HasLiveBomb()) continue;
    card.bomb += amount;
    if (card.bomb == 0 && card.bombAttached && !_explodedBomb) _explodedBomb = id;
  }
}

void Solitaire::UpdateCovers() {
  for (const int cover : _covers.Update()) {
    Card& card = _cards[_cardOfCover[cover]];
    if (card.selected) continue;
    if (_covers.IsFree(cover)) {
      Reveal(card);
      card.active = true;
    } else {
      // Never cleared again, so a card that has once been covered counts toward the goal for as
      // long as it is on the board.
      card.wasUnactive = true;
      card.faceUp = false;
      card.active = false;
    }
  }
}

void Solitaire::Reveal(Card& card) {
  if (card.faceUp) return;
  // flipDone is set below even when the redeal is skipped, so a card first revealed during a
  // shuffle keeps its face for good.
  if (!card.shuffleLock && !card.flipDone && card.randomFace) Redeal(card);
  card.flipDone = true;
  card.faceUp = true;
}

// The face of a card drawn at random at build, given when it is first revealed: it matches the
// pile top by the level's playable share, unless it is a special tile.
void Solitaire::Redeal(Card& card) {
  if (_context.IsTutorialLevel() || !_pileTop) return;
  const Face top = _cards[*_pileTop].face;
  std::vector<int> others;
  for (const int color : _colorPool) {
    if (color != top.color) others.push_back(color);
  }
  const auto otherColor = [&] { return others.empty() ? card.face.color : _rng.Pick(others); };
  // The roll runs from 0 to 100 inclusive: with a share of 60, rolls 0 to 60 go on to a matching
  // face and 61 to 100 do not.
  const int roll = _rng.Range(0, kPercent + 1);
  if (roll > _minimumPercentage || card.special != SpecialTile::None) {
    card.face = {otherColor(), OtherNumber(_rng, card.face.number)};
    return;
  }
  card.face = {top.color, _rng.Range(0, kNumberCount)};
  if (_rng.Range(0, kNumberMatchOdds) == kNumberMatchOdds - 1 && top.number >= 0) {
    card.face = {otherColor(), top.number};
  }
}

void Solitaire::GiveDrawnFace(Card& card) {
  const std::vector<int> free = FreeBoardCards();
  const bool tutorial = _context.IsTutorialBoard(2);
  // Blocks further draws in DrawFromPot while it is set.
  if (tutorial) tutorialPot = true;
  if (_rng.Range(0, kPercent + 1) <= _minimumPercentage || tutorial) {
    // Takes the colour of the first free board card. With none free the card keeps the face it
    // already has.
    if (!free.empty())
      card.face = {_cards[free.front()].face.color, _rng.Range(0, kHelpfulNumbers)};
    return;
  }
  // The unhelpful draw looks for a number and a colour that no free card shows. If the free cards
  // show 2 and 5, the number is picked from the other eight.
  std::vector<int> numbers, unusedColors;
  for (const int id : free) {
    numbers.push_back(_cards[id].face.number);
  }
  std::vector<int> unusedNumbers;
  for (int number = 0; number < kNumberCount; ++number) {
    if (std::ranges::find(numbers, number) == numbers.end()) unusedNumbers.push_back(number);
  }
  for (const int color : _colorPool) {
    const bool used =
        std::ranges::any_of(free, [&](int id) { return _cards[id].face.color == color; });
    if (!used) unusedColors.push_back(color);
  }
  card.face.number = unusedNumbers.empty() ? 1 : _rng.Pick(unusedNumbers);
  if (!unusedColors.empty()) {
    card.face.color = _rng.Pick(unusedColors);
  } else if (!_colorPool.empty()) {
    card.face.color = _colorPool.front();
  }
}

int Solitaire::GoalCount() const {
  int count = static_cast<int>(
      std::ranges::count_if(_board, [this](int id) { return _cards[id].wasUnactive; }));
  if (_context.IsTutorialBoard(0)) count += kFirstBoardGoalBonus;
  if (_context.IsTutorialBoard(1)) count += kSecondBoardGoalBonus;
  return count;
}

Outcome Solitaire::Settle() const {
  // Tested before the empty board, so a bomb that has run out outweighs a win.
  if (_explodedBomb) return Outcome::Lost;
  if (_board.empty()) return Outcome::Won;
  if (std::ranges::any_of(_board, [this](int id) { return IsPlayable(id); })) {
    return Outcome::Playing;
  }
  // A pot card left keeps the level going even when nothing on the board matches.
  return _pot.empty() ? Outcome::Lost : Outcome::Playing;
}

void Solitaire::LockAllButFirst() {
  for (const int id : _board) {
    _cards[id].tutorialLock = id != _board.front();
  }
}

// Free means uncovered only: cards behind a closed curtain or a tutorial lock are included, so
// their bombs tick too.
std::vector<int> Solitaire::FreeBoardCards() const {
  std::vector<int> free;
  for (const int id : _board) {
    if (_cards[id].active) free.push_back(id);
  }
  return free;
}

}  // namespace mm::card_solitaire
