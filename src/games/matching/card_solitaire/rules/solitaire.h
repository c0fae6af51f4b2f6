#pragma once

#include <optional>
#include <vector>

#include "games/matching/card_solitaire/rules/board_build.h"
#include "games/matching/common/cover_graph.h"
#include "hosting/records/fail_mode.h"

namespace mm::card_solitaire {

// The HUD's streak bar, as the rules feed it. `Increase` answers whether the slot it added
// brought a bonus; a full bar raises the bonus within the call.
class StreakBar {
 public:
  virtual ~StreakBar() = default;
  virtual bool Increase(int color) = 0;
  virtual void Decrease() = 0;
  virtual void Reset() = 0;
};

// Where a level stands after a settle check.
enum class Outcome { Playing, Won, Lost };

// What a move changed that the board shows: the special tiles that took a new face, by kind.
struct SpecialChanges {
  std::vector<int> cards;
  bool increase = false, decrease = false, random = false;

  bool Any() const { return !cards.empty(); }
};

// The rules of one board, free of timing: the scene calls them when a tap is accepted or a
// booster lands, and shows what they changed. Cards are named by their index in `Cards()`,
// which only grows.
class Solitaire {
 public:
  Solitaire(Deal deal, BoardContext context, Random& rng, StreakBar* streak = nullptr);

  const Card& At(int id) const { return _cards[id]; }
  const std::vector<Card>& Cards() const { return _cards; }
  // The board in board order, the pot in drawing order.
  const std::vector<int>& Board() const { return _board; }
  const std::vector<int>& Pot() const { return _pot; }
  std::optional<int> PileTop() const { return _pileTop; }
  const BoardContext& Context() const { return _context; }
  const std::vector<int>& ColorPool() const { return _colorPool; }
  // Which board cards lie on which; the pieces are the board cards as built.
  const matching::CoverGraph& Covers() const { return _covers; }
  int CardOfPiece(int piece) const { return _cardOfCover[piece]; }

  // The streak bar is used on this board.
  bool streakActive = false;

  // The match rule: a pile top of the same number or colour, or a joker.
  bool Matches(int id) const;
  // Free, matching and not behind a closed curtain.
  bool IsPlayable(int id) const;
  // The playable board cards, in board order.
  std::vector<int> ActiveMatching() const;
  // The cards that the player may tap: free board cards that are not tutorial-locked and have
  // no closed curtain.
  bool CanTap(int id) const;

  // A board card is tapped: its curtain comes off and its bomb is defused.
  void Press(int id);
  // A pressed card lands on the pile. Returns the special tiles that changed.
  SpecialChanges Play(int id);
  // Takes the next pot card, gives it its face and lands it on the pile; nothing when the pot
  // is empty, during the pot tutorial or after the level ended.
  std::optional<int> DrawFromPot(SpecialChanges* changes = nullptr);

  // The board cards that have been covered, plus the tutorial's extra count: the HUD's goal.
  int GoalCount() const;
  // Won with an empty board; lost when nothing can be played and the pot is empty, or when a
  // bomb has run out.
  Outcome Settle() const;
  FailMode LostBy() const { return _explodedBomb ? FailMode::Bomb : FailMode::OutOfMoves; }
  // A bomb that ran out in the last move.
  std::optional<int> ExplodedBomb() const { return _explodedBomb; }

  // The tutorial's hand step after a board card was played on "0_0" and "0_1": every board
  // card but the first is locked.
  void LockAllButFirst();
  // Set while a pot card taken on board "0_2" waits for its board card.
  bool tutorialPot = false;

  // Boosters and the play-on; each leaves the covers up to date.
  bool CanUndo() const;
  // Takes the last move back; returns the card that went back, or nothing.
  std::optional<int> Undo();
  // Trades the places of the board cards; curtains and bombs stay with the places.
  void Shuffle();
  // Lays a joker on the pile; returns it.
  int AddJoker();
  // The streak bar filled: two pot cards are added, unless fewer than two cards are left.
  std::vector<int> AddStreakBonus();
  // Continues a lost level.
  std::vector<int> PlayOn(FailMode failMode);
  // Adds a pot card at the insertion point, or at the end.
  std::vector<int> InsertPotCards(int amount);

 private:
  struct Move {
    int previousTop;
    bool potAdded;
    std::vector<int> changedSpecials;
  };

  void Land(int id, Place from, SpecialChanges changes);
  SpecialChanges ChangeSpecialTiles();
  void SwitchCurtains();
  void ChangeBombAmount(int amount);
  void UpdateCovers();
  void Reveal(Card& card);
  void Redeal(Card& card);
  void GiveDrawnFace(Card& card);
  int NewPotCard();
  std::vector<int> FreeBoardCards() const;

  Random& _rng;
  BoardContext _context;
  StreakBar* _streak;
  std::vector<Card> _cards;
  std::vector<int> _board, _pot, _colorPool;
  std::optional<int> _pileTop;
  std::vector<Move> _history;
  int _minimumPercentage;
  matching::NoiseDraw _noise;
  matching::CoverGraph _covers;
  // Each card's piece in the cover graph (-1 for cards never on the board), and back.
  std::vector<int> _coverIds, _cardOfCover;
  std::optional<int> _explodedBomb;
};

}  // namespace mm::card_solitaire
