#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/common/level_game.h"
#include "games/flood/scene_authored/levels/level_data.h"
#include "games/flood/scene_authored/rules/turn_rules.h"
#include "games/flood/scene_authored/views/tile_script.h"
#include "hosting/flow/global_script.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class Image;
class Text;
class TutorialHand;
}  // namespace mm

namespace mm::flood::scene_authored {

class DuzuvOzaz_TileScript;
class DuzuvOzaz_TouchManager;

// One level of the game, with the stage that follows it once it is won: the board and palette on
// the screen, the moves, bombs, undo and booster, and the outcome, on the shared road of one level.
class DuzuvOzaz_LevelManager : public Node, public LevelGame {
 public:
  static constexpr int GAME_ID = 6;

  explicit DuzuvOzaz_LevelManager(GameRoot& gameRoot);

  // The road's questions: the boosters, the play-on and the stage after a won one.
  std::vector<BoosterAction> Boosters() override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  int MovesLeft() const override;
  bool HasNextBoard() const override { return levelWithin; }
  void PlayNextBoard() override;

  // Builds the stage for the host's level of the game, from 1.
  void setupLevel(int level);

  bool isButtonPressed(int tileIndex) const;
  // One colour change; `changeMoves` for a player's move, which counts the bombs down.
  void changeMarked(int tileIndex, bool changeMoves);
  // Adds to the moves that the HUD counts.
  void setMoveCountdown(int moveChange);
  void activateBoosterOverlay(bool visible, int boosterIndex);

  bool canUseUndo() const { return _rules && _rules->canUseUndo(); }
  void undoMove();
  // The Complete booster: two automatic changes, 0.3 s apart.
  void doubleAdjacentChange() { _booster = BoosterChanges(); }
  // The stage is played: it has started, and its end is not decided.
  bool IsPlaying() const;

  // For the bot and the tests: the palette and board as they are shown.
  const TurnRules* Rules() const { return _rules.get(); }
  const std::vector<Ref<DuzuvOzaz_TileScript>>& Palette() const { return pickableList; }
  DuzuvOzaz_TileScript* TileAt(Cell cell) const;
  bool IsTutorialStage() const { return levelIndex == "0_0"; }
  // The table entry after the wrap, from 0, then "_0" for a first stage or "_1" for a second.
  const std::string& LevelIndex() const { return levelIndex; }

  GameRoot& root;
  Ref<DuzuvOzaz_TouchManager> touchManager;

 private:
  // The band of the drawing order that the board takes above the booster's dark layer.
  static constexpr int kOverlayBand = 260;

  void Build() override;
  void OnCreate() override;
  void OnStart() override;

  void EmptyPreviewObject();
  bool setLevelNumber(int setTo);
  void generateFromTileMap();
  void generatePickable();
  void drawBoardOutline();
  void updateMarkedBorder(const std::vector<Cell>& defused);
  void changeMarkedColor(int color);
  void ShowShapeColor(const ChangeResult& change);
  void ShowBombs(const ChangeResult& change);
  void repositionHand();
  Task<> BoosterChanges();
  void changeToAdjacentColor();
  void checkWin();

  void waitAlign();
  void failLevel();
  void bombExplode();
  void finishLevel(bool success, FailMode failMode);

  LevelLifecycle& _lifecycle;
  std::optional<DuzuvOzaz_LevelData> _table;
  const DuzuvOzaz_LevelData* currLevel = nullptr;
  std::unique_ptr<TurnRules> _rules;

  Ref<Node> boardParent;
  BoardLayers _layers;
  Ref<Node> pickableParent;
  Ref<Image> mainBoard;
  Ref<Node> _boosterFrame;
  Ref<TutorialHand> handPointer;
  Ref<Text> tutorialText;
  std::map<Cell, Ref<DuzuvOzaz_TileScript>> tileList;
  std::vector<Ref<DuzuvOzaz_TileScript>> pickableList;

  // The place in the level table after the wrap, from 0.
  int levelNumber = 0;
  int gldLevelNum = 0;
  std::string levelIndex;
  // The record being played has a second stage still to come.
  bool levelWithin = false;
  bool _overlayShown = false;
  // The Complete booster's changes, which hold the board and the booster buttons while they run.
  Task<> _booster;
};

}  // namespace mm::flood::scene_authored
