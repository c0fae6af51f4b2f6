#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/common/input_holds.h"
#include "games/common/level_game.h"
#include "games/matching/common/smooth_noise.h"
#include "games/matching/tile_match/levels/level_choice.h"
#include "games/matching/tile_match/levels/level_data.h"
#include "games/matching/tile_match/rules/tile_board.h"
#include "games/matching/tile_match/rules/tutorial_tiles.h"
#include "games/matching/tile_match/views/board_fit.h"
#include "games/matching/tile_match/views/board_on_screen.h"

namespace mm {
class GameRoot;
class Image;
class LevelLifecycle;
class SafeArea;
class Text;
class TutorialHand;
}  // namespace mm

namespace mm::tile_match {

class SlotBarView;
class ZedorOraru_SoundManager;
class ZedorOraru_TileScript;
class ZedorOraru_TouchManagerScript;

// One level of the game: its parts, the board and bar of the part in play, their timing, the
// tutorials and the boosters. The rules are the board's; this carries out what they report. A
// level of two parts plays its second when the first is won, and ends only then or on a loss.
class ZedorOraru_LevelMaster : public Node, public LevelGame {
 public:
  static constexpr int kSlotCount = 7;
  static constexpr float tileSpeed = 0.2f;
  // Draw ranks above every board tile: a tile on its way to the bar, and the bar's tiles.
  static constexpr int kFlightRank = 300;
  static constexpr int kBarRank = 310;

  ZedorOraru_LevelMaster(GameRoot& root, TileLevel level);

  // Builds and starts the first part.
  void setupLevel();

  // The taps that the touch manager accepts, and what it asks.
  bool isSlotAvailable() const { return board->Bar().IsSlotAvailable(); }
  // A press on a tile that a tap may take: it is selected at once and taken 0.2 s later.
  void pressTile(int id);
  // The board tile under a global point, covered or not.
  std::optional<int> TileAt(Vec2 point) const;
  Vec2 GlobalPositionOf(int id) const;
  ZedorOraru_TileScript& ViewOf(int id) const { return *_views.at(id); }
  bool HasView(int id) const { return _views.contains(id) && _views.at(id); }
  // A tap is under way: a tile pushing, or one on its way to the bar.
  bool IsBusy() const;

  // The road's questions: the boosters, the revive and the second part.
  std::vector<BoosterAction> Boosters() override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  bool HasNextBoard() const override { return _part == 0 && _level.parts.size() > 1; }
  void PlayNextBoard() override;

  bool canUseUndo() const { return board->Bar().size() > 0; }
  void undoLastAction();
  void shuffleRemainingTiles();
  void matchMissingTiles();
  void activateBoosterOverlay(bool visible);

  GameRoot& root;
  std::unique_ptr<TileBoard> board;
  Ref<ZedorOraru_TouchManagerScript> touchManager;
  // The index of the played layout in the level list.
  int levelNumber() const;
  // The played layout and part, as "4_0", or "0_1" for the second part of the first level.
  std::string levelIndex() const;
  // The board takes no more taps: the part's end is decided.
  bool levelEnd() const;

 private:
  void Build() override;
  void OnCreate() override;

  // Set-up of a part.
  void setupPart();
  // The testers' label of the played layout, which skips nothing.
  void setLevelNumber();
  void buildViews();
  // Places the markers and the bar in the safe area.
  void alignmentAdjustment();
  // Centres the board between the markers, shrinks it where it reaches past them, and lays the
  // tiles, the frame and the bar out as fitted.
  void alignGameElements();
  // Both, again, for a screen that has changed.
  void OnResized();
  // Canvas units to a unit of the board's world, and the point halfway between markers 3 and 5.
  static float WorldUnit();
  Vec2 MarkersMiddle() const;
  void setTopBarParameters();
  void moveAroundPoint();
  Task<> waitTopStart();
  Task<> waitHand();
  int calculateGoals() const { return board->GoalCount(); }

  // The bar.
  void takePressed(int id);
  void landTile(int id);
  void repositionTiles(bool useWhoosh);
  Task<> repositionAfter(float seconds, bool useWhoosh);
  void changeSlotCount();
  Task<> waitAlert();
  void ShowBoard();
  void UpdateGoal();
  void clearTiles(const std::vector<int>& ids);

  // The end.
  void checkTileSpecialFeatureFail();
  Task<> waitFail(FailMode failMode);
  Task<> waitFinish();
  void finishLevel(bool success, FailMode failMode);
  Task<> nextPartAfterClearing();
  // The board is empty: the level is won a second later.
  void StartWin();
  void bombExplode();
  // A revive gives the board and the buttons back, whatever held them when the level was lost.
  void ReleaseHolds();

  // Tutorials and overlays.
  void repositionHand();
  void activateTutorialOverlay(bool visible);
  void closeTutorialOverlay() { activateTutorialOverlay(false); }
  void setTilesFront(const std::vector<int>& ids, bool front);

  // Boosters.
  void unselectTileAt(int id);
  Task<> shuffleTilesTween();
  void matchMissingTile(int id);
  Task<> clearWhenFull(std::vector<int> cleared);

  LevelLifecycle& _lifecycle;
  const TileLevel _level;
  // 0, or 1 for the second part.
  int _part = 0;
  std::map<int, Ref<ZedorOraru_TileScript>> _views;
  // The safe-area adapters, which the markers stand inside; they adjust when made and on resizes.
  std::vector<Ref<SafeArea>> mySafeArea;
  AlignMarkers _markers;
  // The fit of the part in play, and the one before it, from which the part's fit was made.
  BoardFit _fit{.barScale = kSceneBarScale}, _fitBefore;
  BoardOnScreen _onScreen;
  Ref<Text> buttonText;
  Ref<Node> _tileLayer;
  Ref<Image> _border, _boosterBorder;
  Ref<SlotBarView> slotBar;
  Ref<TutorialHand> handPointer;
  std::optional<int> previousTile;
  std::vector<int> _flying;
  std::optional<TutorialOverlayPlan> _tutorialShown;
  matching::NoiseDraw _noise{0, kNoiseLevelFactor, kNoiseSeed};
  bool shuffleActive = false;
  bool undoAfterShuffle = false;
  bool _boosterOverlayShown = false;
  bool handHidden = false;
  // The board and the booster buttons wait for the intro of a part, a shuffle, and the win of a
  // cleared board.
  InputHolds::Hold _introWaitHold, _shuffleHold, _clearedHold;
  Task<> _finish, _alert;

  // The scale that the scene gives the bar, before a board has been fitted.
  static constexpr float kSceneBarScale = 0.9f;
  static constexpr float kNoiseLevelFactor = 0.05f;
  static constexpr int kNoiseSeed = 41;
};

}  // namespace mm::tile_match
