#pragma once

#include "core/settings/consts.h"
#include "engine/scene/node.h"
#include "games/common/input_holds.h"
#include "games/common/level_game.h"
#include "games/connect_dots/rules/chain.h"
#include "games/connect_dots/rules/gravity.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class SwipeHandler;
}  // namespace mm

namespace mm::connect_dots {

class BoardBoosters;
class BoardView;
class DotView;
class Cameras;
class ChainInput;
class Charges;
class Combos;
class DuvireDizo_SoundManager;
class FirecrackerPreviews;
class Firecrackers;
class GiftBoxes;
class MoveResolution;
class MulticolorDots;
class Pinatas;
class Shuffler;
class SquareCoach;
class TopBar;
class Tutorials;
struct gldLevelData;

// What keeps the player's chains, the boosters and the board's own doings apart. Each effect
// takes a hold on a lock for as long as it runs and gives back only its own, so that the end of
// one cannot reopen the board while another still runs.
struct Locks {
  // No chains and no boosters: a move is ending, or a pinata bursts.
  InputHolds inputLock;
  // No boosters: a finger is down, or dots are being collected.
  InputHolds boosterInputLock;
  // No chains and no boosters: a shuffle, a full charge or a pinata has the board.
  InputHolds EverythingLock;
  // Not for input: from the start of a collection until the board is whole again, pinatas
  // included.
  InputHolds FallingTiles;

  // Frees the board from every effect at once, for a new level or another go.
  void ReleaseAll();
};

// One level of the game: its state, its goals and moves, and its outcome. Each mechanic is an
// object of its own that works on this state, and they reach one another through it.
class DuvireDizo_LevelMaster : public Node, public LevelGame {
 public:
  explicit DuvireDizo_LevelMaster(GameRoot& gameRoot);

  // Throws the last level away and builds this one; `lvl` counts from 1.
  void setupLevel(int lvl);
  // False before the first set-up, and after one that met a bad level file.
  bool HasLevel() const { return view.IsAlive(); }

  // Shows `goalsRemaining` and `movesRemaining` on the HUD.
  void RefreshTopBar();
  void set_moves_remaining(int moves);
  void set_dots_collected_goals(const Goals& changes);
  // Decides a win when every goal is met. True only for the call that decides it.
  bool CheckForWin();
  void Lose();
  // The outcome is decided, and the host hears of it; the host has heard of it.
  bool level_complete() const;
  bool levelEnd() const;

  // The road's questions: the boosters, the revive, and the moves left at the end.
  std::vector<BoosterAction> Boosters() override;
  bool CanInteractBooster() const override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  int MovesLeft() const override { return movesRemaining; }

  bool isInputLocked() const;
  // Dots are on the move, or about to be.
  bool IsBoardBusy() const;
  bool AcceptsChains() const;
  // Nothing is under way that could still change a dot or a goal.
  bool IsSettled() const;

  void Haptic(HAPTIC_TYPE type) const;

  GameRoot& root;
  // Serves all of the rules, so that one seed and the same moves give the same level.
  Random rng;
  Board board;
  Chain chain;
  Palette palette;
  Locks locks;
  Goals goalsRemaining;
  int movesRemaining = 99;
  // The place in the list of levels, from 0.
  int levelNumber = 0;

  LevelLifecycle& lifecycle;
  Ref<SwipeHandler> swipes;
  Ref<TopBar> topBar;
  Ref<DuvireDizo_SoundManager> soundManager;

  // These last for one level.
  Ref<BoardView> view;
  Ref<ChainInput> input;
  Ref<MoveResolution> moves;
  Ref<Shuffler> shuffler;
  Ref<BoardBoosters> boosters;
  Ref<Combos> combos;
  Ref<Firecrackers> firecrackers;
  Ref<FirecrackerPreviews> previews;
  Ref<Cameras> cameras;
  Ref<GiftBoxes> giftBoxes;
  Ref<MulticolorDots> multicolor;
  Ref<Pinatas> pinatas;
  Ref<Charges> charges;
  Ref<Tutorials> tutorials;
  Ref<SquareCoach> coach;

 private:
  void Build() override;
  void ClearLevel();
  bool BuildBoard(int gameLevel, const gldLevelData& record);
  void MakeMechanics();
  void Align();
  void OnTestKey(Key key);

  // Owns everything that lasts for one level.
  Ref<Node> _stage;
};

// The base of the level's mechanics.
class Mechanic : public Object {
 public:
  explicit Mechanic(DuvireDizo_LevelMaster& level) : _level(level) {}

 protected:
  DotView& ViewOf(const Dot& dot) const;

  DuvireDizo_LevelMaster& _level;
};

}  // namespace mm::connect_dots
