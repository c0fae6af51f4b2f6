/*
 * Runs the lessons of four levels: a delayed bubble, tiles lifted into a spotlight, and on two
 * levels a hand that points at the column to tap. Stepped lessons keep their columns in _steps,
 * which AllowsColumn checks and changeTutorialTap advances; the glass and camera lessons have no
 * steps and swallow one tap instead. RemoveTutorial takes down what ShowTutorial put up. Build has
 * to run before a stepped lesson starts, as the hand it adds is used there.
 */
#include "games/merge_shooter/tutorials.h"

#include <algorithm>

#include "games/common/game_root.h"
#include "games/common/spotlight.h"
#include "games/common/tutorial_hand.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/tile_art.h"
#include "games/merge_shooter/views/tile_view.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::merge_shooter {
namespace {

constexpr int kBoardingLevel = 1;
constexpr int kMultiplierLevel = 2;
constexpr int kGlassLevel = 15;
constexpr int kCameraLevel = 34;

constexpr float kFirstDelay = 3;
// The rocket lesson lights the tiles right of the column before the rocket's.
constexpr int kRocketColumn = 4;
constexpr float kNextDelay = 1.5f;
// The bubble stands over the empty rows near the foot of the board, below the hanging tiles.
constexpr int kBubbleRowsUp = 2;

const char* TextOf(TutorialEnum kind) {
  switch (kind) {
    case TutorialEnum::BoardingTutorial1:
      return "Tap a column to shoot your tile up. Equal numbers merge!";
    case TutorialEnum::BoardingTutorial2:
      return "Merges double the number. Make the numbers of your goal!";
    case TutorialEnum::MultiplierTutorial1:
      return "Merge three tiles at once to earn a rocket!";
    case TutorialEnum::MultiplierTutorial2:
      return "Shoot the rocket: it doubles every tile on its way!";
    case TutorialEnum::GlassTutorial:
      return "Tiles under glass cannot merge. Merge beside them to break the glass!";
    case TutorialEnum::CameraTutorial:
      return "Merge next to a camera to take photos for your goal!";
  }
  return "";
}

}  // namespace

void Tutorials::Build() { _hand = Add<TutorialHand>(); }

void Tutorials::Start(int hostLevel) {
  switch (hostLevel) {
    case kBoardingLevel:
      // The columns to tap, in order, counted from 0.
      _steps = {2, 1};
      _showing = ShowTutorial(TutorialEnum::BoardingTutorial1, kFirstDelay);
      break;
    case kMultiplierLevel:
      _steps = {2, 4};
      // The second column equals kRocketColumn, from which the rocket lesson lights the tiles;
      // change them together.
      _secondLesson = TutorialEnum::MultiplierTutorial2;
      _showing = ShowTutorial(TutorialEnum::MultiplierTutorial1, kFirstDelay);
      break;
    case kGlassLevel:
      // There are no steps here: blockOnce makes SwallowTap take the next tap, which closes the
      // lesson.
      blockOnce = true;
      _showing = ShowTutorial(TutorialEnum::GlassTutorial, kFirstDelay);
      break;
    case kCameraLevel:
      blockOnce = true;
      _showing = ShowTutorial(TutorialEnum::CameraTutorial, kFirstDelay);
      break;
    default:
      return;
  }
  if (!_steps.empty()) {
    _level.root.Host().SetTutorialLevel(true);
    tutorialStep = 1;
    PointAt(_steps.front());
  }
}

bool Tutorials::AllowsColumn(int column) const {
  // Outside a stepped lesson every column is open.
  if (_steps.empty() || tutorialStep < 1 || tutorialStep > std::ssize(_steps)) return true;
  // Steps count from 1, the list from 0.
  return _steps[tutorialStep - 1] == column;
}

bool Tutorials::SwallowTap() {
  // The exchange clears the flag as it reads it, so one tap is swallowed and later calls return
  // false at once.
  if (!std::exchange(blockOnce, false)) return false;
  // The lesson ends here, even when its bubble has not come up yet.
  _showing.Stop();
  RemoveTutorial();
  return true;
}

void Tutorials::changeTutorialTap() {
  if (_steps.empty() || tutorialStep < 1) return;
  ++tutorialStep;
  // This has to come before the next ShowTutorial, which takes the booster lock that
  // RemoveTutorial releases.
  RemoveTutorial();
  if (tutorialStep <= std::ssize(_steps)) {
    PointAt(_steps[tutorialStep - 1]);
    _showing = ShowTutorial(_secondLesson, kNextDelay);
  } else {
    _hand->Hide();
    // An empty list opens all columns again: with two steps this happens on the second call.
    _steps.clear();
  }
}

void Tutorials::PointAt(int column) {
  const BoardView& view = *_level.view;
  const Vec2 bottom = view.GlobalPositionOf({column, _level.game.board().Rows() - 1});
  _hand->ShowTap(bottom);
}

Task<> Tutorials::ShowTutorial(TutorialEnum kind, float delay) {
  // The lock is taken before the wait, so boosters are held back even while no bubble is up yet.
  _level.root.Host().isBoosterLock = true;
  co_await WaitSeconds(delay);
  const BoardView& view = *_level.view;
  const int rows = _level.game.board().Rows();
  // Only the height is used: 7 rows give row 5, and the maximum keeps very small boards at row 0.
  const Vec2 top = view.GlobalPositionOf({0, std::max(0, rows - kBubbleRowsUp)});
  TutorialOverlay& overlay = _level.root.Tutorial();
  // The player has to shoot while the bubble is up, so the overlay lets touches through.
  overlay.SetPassesInput(true);
  overlay.Show(TutorialOverlay::kAtPosition, TextOf(kind), {0, top.y});
  Lift(kind);
  // The second lesson of the first level points at the goal that the merges count down.
  if (kind == TutorialEnum::BoardingTutorial2) _level.root.Hud().SetGoalTutorialOverlay(true);
}

void Tutorials::Lift(TutorialEnum kind) {
  Spotlight& spotlight = *_level.spotlight;
  const Board& board = _level.game.board();
  for (const Square square : board.TilePlaces()) {
    const Tile& tile = *board.TileAt(square);
    // The second boarding lesson matches none of these cases and lifts every tile.
    const bool lifted = kind == TutorialEnum::BoardingTutorial1     ? tile.number == 2
                        : kind == TutorialEnum::MultiplierTutorial1 ? tile.number == 8
                        : kind == TutorialEnum::GlassTutorial       ? board.IsCovered(square)
                        : kind == TutorialEnum::CameraTutorial      ? tile.IsCamera()
                        : kind == TutorialEnum::MultiplierTutorial2 ? square.column >= kRocketColumn
                                                                    : true;
    if (!lifted) continue;
    // A tile may have no view, and is then left unlit.
    if (VuzizUdezuzo_TileScript* view = _level.view->TileOf(tile.id)) spotlight.Lift(*view);
  }
  if (_level.shooterView) spotlight.Lift(*_level.shooterView);
}

void Tutorials::RemoveTutorial() {
  _level.spotlight->Clear();
  _level.root.Host().isBoosterLock = false;
  _level.root.Tutorial().CloseTutorialBubble();
  _level.root.Hud().SetGoalTutorialOverlay(false);
}

}  // namespace mm::merge_shooter
