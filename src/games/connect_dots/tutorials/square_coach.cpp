/*
 * Looks for a square move on a resting board and points it out with a label and a mark. Start sets
 * the level and schedules the first check, and CheckLater schedules further ones. The label
 * depends on the level, the mark also on the GlobalStopHints switch of the hint object, whose own
 * loop is not started here.
 */
#include "games/connect_dots/tutorials/square_coach.h"

#include <algorithm>

#include "core/logging/wexa_logger.h"
#include "games/common/game_root.h"
#include "games/connect_dots/rules/hint_search.h"
#include "games/connect_dots/tutorials/idle_hint.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "hosting/decor/game_label_text.h"
#include "kit/basics.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

constexpr int kLastCoachedLevel = 5;
constexpr float kLabelDrop = 1.5f * kWorldUnit;
constexpr float kLabelFontSize = 46;
constexpr Vec2 kLabelSize{1000, 96};

}  // namespace

void SquareCoach::OnCreate() {
  _hints = Make<ZadiviDaHint>(_level);
  tutorialLabel = kit::Panel(*_level.view->Parent(), kit::Surface::Dark,
                             {.width = kLabelSize.x, .height = kLabelSize.y, .active = false});
  Placed(tutorialLabel->Add<GameLabelText>(GameLabelText::Colors::Yellow, kLabelFontSize),
         {.width = kLabelSize.x - kLabelSize.y})
      .SetLabel("Squares remove the color completely!");
}

void SquareCoach::Start(int gameLevel) {
  _gameLevel = gameLevel;
  // Reads IsGuiding, so the tutorials must have chosen their lesson before this runs.
  _hints->GlobalStopHints = gameLevel > kLastCoachedLevel || _level.tutorials->IsGuiding();
  CheckLater(squareWaitTime);
}

void SquareCoach::AllowHints() { _hints->GlobalStopHints = false; }

void SquareCoach::OnDragStarted() { _hints->waitForAction = false; }

void SquareCoach::CheckLater(float seconds) {
  // Earlier checks are not cancelled. Overlapping ones just replace the mark and leave a label
  // that is already up.
  After(seconds, [this] { check_square_tutorial(); });
}

void SquareCoach::check_square_tutorial() {
  if (_gameLevel > kLastCoachedLevel || _level.tutorials->IsGuiding() || _level.level_complete()) {
    return;
  }
  // A board on the move is checked again when it has come to rest.
  if (_level.locks.FallingTiles.IsHeld() || _level.locks.EverythingLock.IsHeld()) return;

  const Cells block = find_square_move(_level.board);
  if (block.empty()) return Hide();

  WexaLogger::Log(*this, "check_square_tutorial: found square");
  // Level 1 gets no label. From 2 to 5 it shows even while the hints are stopped, which holds back
  // only the mark.
  if (_gameLevel != 1) ShowLabel();
  if (_hints->GlobalStopHints) return;
  HideEffect();
  BoardView& view = *_level.view;
  squareTutorialEffect =
      view.Effects().SquareMark(view.PositionOf(block[0]), view.PositionOf(block[2]));
}

void SquareCoach::ShowLabel() {
  // A repeated check must not play the entrance again.
  if (tutorialLabel->IsActiveSelf()) return;
  const BoardView& view = *_level.view;
  const float belowBoard = view.ToGlobal(view.PositionOf({0, 0}) - Vec2(0, kLabelDrop)).y;
  // The lower limit keeps the label inside the board area: if the area's bottom were at -900, the
  // centre of the 96 high label would go no lower than -852.
  tutorialLabel->SetGlobalPosition(
      {0, std::max(belowBoard, _level.root.BoardArea().min.y + kLabelSize.y / 2)});
  kit::PopIn(*tutorialLabel);
}

void SquareCoach::HideEffect() {
  if (squareTutorialEffect) squareTutorialEffect->Destroy();
}

void SquareCoach::HideLabel() { tutorialLabel->SetActive(false); }

void SquareCoach::Hide() {
  HideEffect();
  HideLabel();
}

}  // namespace mm::connect_dots
