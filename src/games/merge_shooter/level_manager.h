#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"
#include "games/common/input_holds.h"
#include "games/common/level_game.h"
#include "games/merge_shooter/rules/merge_game.h"
#include "hosting/records/fail_mode.h"
#include "platform/random.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class Spotlight;
}  // namespace mm

namespace mm::merge_shooter {

class BoardView;
class ComboText;
class Tutorials;
class VuzizUdezuzo_TileScript;
class VuzizUdezuzo_TouchManager;

// One level of the game: its rules, its board on the screen, its moves, goals and outcome, on the
// shared road of one level.
class VuzizUdezuzo_LevelManager : public Node, public LevelGame {
 public:
  // The level's random tiles and the shooter's numbers come from `seed`.
  VuzizUdezuzo_LevelManager(GameRoot& gameRoot, const spawnLevel& level, uint64_t seed);

  // The road's questions: the boosters, the play-on and the moves that the end reports.
  std::vector<BoosterAction> Boosters() override;
  bool CanInteractBooster() const override { return IsSettled(); }
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  int MovesLeft() const override { return game.Moves(); }

  // The level is played: it has started, and its end is not decided.
  bool IsPlaying() const;
  // Whether the board is still and the level is played, so that a tap or a booster may act.
  bool IsSettled() const;
  // Fires the shooter tile up a column, when the column and the tutorial allow it.
  void TryShot(int column);

  bool checkFail() const { return game.checkFail(); }
  bool canUseUndo() const { return IsSettled() && game.canUseUndo(); }
  void ApplyUndo();
  void ApplyShuffle();
  void ApplyJoker();
  // The x2 of the test keys.
  void ApplyDouble();
  // The combo text of a merge that absorbed two or three tiles, with its sound; the same combo
  // again while it shows is not shown twice.
  void playComboAnimation(int comboAmount);
  // The test keys' combo: the merge-chain sound of that index, then the combo text for it.
  void changeComboText(int debugCombo);
  void resetCombos();
  void activateBoosterOverlay(bool visible);

  GameRoot& root;
  // The place in the list of levels, from 0.
  const int levelNumber;
  // The level's own chance, so that other draws of the app leave its board alone.
  Random rng;
  MergeGame game;

  Ref<BoardView> view;
  Ref<VuzizUdezuzo_TouchManager> touchManager;
  Ref<Tutorials> tutorials;
  Ref<VuzizUdezuzo_TileScript> shooterView, previewView;
  Ref<Spotlight> spotlight;

 private:
  void Build() override;
  void OnCreate() override;
  void createGoalBoard();
  void BuildCombos();
  Task<> waitResetCombo();
  void Align();
  // Shows what the rules did, then judges the board.
  Task<> Play(Outcome outcome);
  Task<> PlayStep(Step step);
  Task<> PlayLand(const Step& step);
  Task<> PlayShooterMerge(const Step& step);
  Task<> PlayMerge(const Step& step);
  Task<> PlayRise(const Step& step, float seconds);
  // Takes an absorbed tile away once its slide has shown.
  Task<> waitDelete(Ref<VuzizUdezuzo_TileScript> tile);
  Task<> PlayRocket(const Step& step);
  Task<> PlayRemove(const Step& step);
  Task<> PlayRocketTrails(Outcome outcome);
  void ShowCracks(const std::vector<GlassCrack>& cracks);
  void ShowCameraHits(const std::vector<int>& cameraIds);
  Task<> FlyFrame(int cameraId);
  void ShowCredits(const std::vector<GoalCredit>& credits);
  Task<> FlyCredit(GoalCredit credit, Vec2 from, std::string face);
  Task<> PlayDouble(const Step& step);
  Task<> Undo();
  // Makes the shooter and the preview show what the rules deal; `animate` brings them up.
  void ShowShooter(bool animate, std::optional<ShooterTile> shooter, ShooterTile preview);
  Node& GoalOf(int goal) const;
  void AfterSettle();
  void StartFailWatch();
  Task<> FailWatch();
  Task<> SuccessLevel();
  void FinishLevel(bool success);
  void ShowIdleHints();

  LevelLifecycle& _lifecycle;
  // The combo texts: entry 0 for a merge that absorbed two tiles, entry 1 for three.
  std::array<Ref<ComboText>, 2> comboImages;
  // The combo now shown: 3 for entry 0, 4 for entry 1, -1 for none.
  int activeCombo = -1;
  // Held while the board shows a shot, an undo or a play-on, which take no tap or booster.
  InputHolds _busy;
  Task<> _failWatch;
  int _flights = 0;
  // The shooter and the preview that the shot being shown dealt, before rockets reached them.
  std::optional<ShooterTile> _dealtShooter;
  ShooterTile _dealtPreview;
};

}  // namespace mm::merge_shooter
