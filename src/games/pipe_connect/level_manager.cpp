#include "games/pipe_connect/level_manager.h"

#include "engine/scene/display.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/spotlight.h"
#include "games/common/swipe_handler.h"
#include "games/pipe_connect/game_record.h"
#include "games/pipe_connect/rules/route_search.h"
#include "games/pipe_connect/sound_manager.h"
#include "games/pipe_connect/touch_manager.h"
#include "games/pipe_connect/views/board_view.h"
#include "games/pipe_connect/views/hand_tutorial.h"
#include "games/pipe_connect/views/pipe_tile.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/sound/top_bar_sound_manager.h"

namespace mm::pipe_connect {
namespace {

using Misc = PipeConnect_SoundManager::Misc;

constexpr int kTaughtPairs = 3;

}  // namespace

PipeConnect_LevelManager::PipeConnect_LevelManager(GameRoot& gameRoot, LevelLifecycle& lifecycle,
                                                   const spawnLevel& level)
    : root(gameRoot),
      levelNumber(lifecycle.ListLevel() - 1),
      board(level),
      _lifecycle(lifecycle),
      _moveCount(level.moveCount) {}

void PipeConnect_LevelManager::Build() {
  Stretch();
  view = Add<BoardView>(board);
  handPointer = view->Add<PipeConnect_HandTutorial>();
  _spotlight = Add<Spotlight>();
  touchManager = Make<PipeConnect_TouchManager>(*this, Add<SwipeHandler>());
}

void PipeConnect_LevelManager::OnCreate() {
  GamesHUDManager& hud = root.Hud();
  hud.OnFailCompleted.Subscribe(*this, &PipeConnect_LevelManager::failLevel);
  hud.SetData({}, _moveCount, kRecord.id, levelNumber, false, kRecord.hud);
  hud.DisableStreakBar();

  Align();
  Display().Resized.Subscribe(*this, [this] { Align(); });
  activateHandPointer();
  root.Host().SetTutorialLevel(IsTutorialLevel());
}

void PipeConnect_LevelManager::Align() {
  view->Align(root.BoardArea());
  // The hand walks between points on the screen, which the board may just have left.
  if (handPointer->IsShown()) {
    handPointer->disableHand();
    activateHandPointer();
  }
}

void PipeConnect_LevelManager::setMoveCountdown() { _lifecycle.SpendMove(); }

bool PipeConnect_LevelManager::checkIfMovesCanBePerformed() const {
  return _lifecycle.MovesLeft() > 0;
}

void PipeConnect_LevelManager::checkForWin() {
  if (!pipes.AreAllComplete()) return;
  if (pipes.checkForEmptySpots()) {
    playFillTextAnim();
  } else {
    finishLevel(true);
  }
}

void PipeConnect_LevelManager::playFillTextAnim() {
  Get<PipeConnect_SoundManager>().PlayMiscSFX(Misc::FillHint);
  for (const Cell cell : pipes.EmptySpots()) {
    view->TileAt(cell).setFillText();
  }
}

void PipeConnect_LevelManager::stopFillTextAnim() {
  for (const Cell cell : pipes.EmptySpots()) {
    view->TileAt(cell).stopBlinking();
  }
}

Task<> PipeConnect_LevelManager::failLevel() {
  // The move that emptied the counter may yet win the level.
  co_await WaitFrames();
  finishLevel(false);
}

void PipeConnect_LevelManager::finishLevel(bool success) {
  if (std::exchange(levelEnd, true)) return;
  if (!success) Get<TopBar_SoundManager>().PlaySound("levelFail");
  handPointer->disableHand();
  finishDelay(success);
}

Task<> PipeConnect_LevelManager::finishDelay(bool success) {
  co_await WaitFrames();
  _lifecycle.Report(success, _lifecycle.MovesLeft(), levelNumber + 1, FailMode::OutOfMoves);
}

void PipeConnect_LevelManager::revivePlayer() {
  levelEnd = false;
  _lifecycle.PlayOn();
  Get<PipeConnect_SoundManager>().PlayMiscSFX(Misc::PlayOn);
  _lifecycle.AddMoves(root.Host().ExtraMoves);
}

void PipeConnect_LevelManager::activateHandPointer() {
  if (!IsTutorialLevel() || handPointer->IsShown()) return;
  const std::optional<int> pair = pipes.findNextUnconnected();
  if (!pair) return;
  currentTutorialIndex = *pair < kTaughtPairs ? pair : std::nullopt;
  if (!currentTutorialIndex) return;

  std::vector<Vec2> route;
  for (const Cell cell : FindPath_BFS(board, *pair)) {
    route.push_back(view->PositionOf(cell));
  }
  if (route.size() > 1) handPointer->setTileMatch(std::move(route));
}

void PipeConnect_LevelManager::activateBoosterOverlay(bool visible) {
  if (visible) {
    touchManager->lockForBoosterOverlay();
    _spotlight->Lift(*view);
  } else {
    _spotlight->Clear();
  }
}

}  // namespace mm::pipe_connect
