/*
 * Runs one level: it holds the board and its pipes, sets up the view, the hand and the touch
 * handling, and decides how the level ends. Moves are counted by the shared lifecycle, which is
 * asked and spent through here, so no second counter has to be kept in step. A win comes from
 * checkForWin and a loss from the HUD's fail event, and both end in finishLevel. On the first
 * level activateHandPointer picks the pair to teach, and isTutorialMatch holds the player to it.
 */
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

namespace mm::pipe_connect {
namespace {

using Misc = PipeConnect_SoundManager::Misc;

constexpr int kTaughtPairs = 3;

}  // namespace

// ListLevel counts from 1, so the first level gets levelNumber 0, which is what turns the tutorial
// on. The pipes are initialised from the board, so the board must stay declared ahead of them.
PipeConnect_LevelManager::PipeConnect_LevelManager(GameRoot& gameRoot, const spawnLevel& level)
    : root(gameRoot),
      levelNumber(gameRoot.Lifecycle().ListLevel() - 1),
      board(level),
      _lifecycle(gameRoot.Lifecycle()),
      _moveCount(level.moveCount) {}

void PipeConnect_LevelManager::Build() {
  Stretch();
  view = Add<BoardView>(board);
  handPointer = view->Add<PipeConnect_HandTutorial>();
  _spotlight = Add<Spotlight>();
  touchManager = Make<PipeConnect_TouchManager>(*this, Add<SwipeHandler>());
}

void PipeConnect_LevelManager::OnCreate() {
  _lifecycle.Attach(*this);
  _lifecycle.Start();
  GamesHUDManager& hud = root.Hud();
  hud.OnFailCompleted.Subscribe(*this, &PipeConnect_LevelManager::failLevel);
  hud.SetData({}, _moveCount, kRecord.id, levelNumber, false, kRecord.hud);
  hud.DisableStreakBar();

  // The board is aligned before the hand is started, because the hand's route is made of positions
  // read from the view at that moment.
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

// Goes by the cells that are empty at the time of the call, so it has to run before a pipe covers
// a blinking cell; a cell covered earlier is skipped and is not told to stop.
void PipeConnect_LevelManager::stopFillTextAnim() {
  for (const Cell cell : pipes.EmptySpots()) {
    view->TileAt(cell).stopBlinking();
  }
}

Task<> PipeConnect_LevelManager::failLevel() {
  co_await WaitFrames();
  finishLevel(false);
}

// Won or lost, the host hears of the moves left on the counter as it stands then.
void PipeConnect_LevelManager::finishLevel(bool success) {
  if (!_lifecycle.Finish({.isSuccess = success, .failMode = FailMode::OutOfMoves})) return;
  handPointer->disableHand();
}

bool PipeConnect_LevelManager::IsPlaying() const { return _lifecycle.IsPlaying(); }

int PipeConnect_LevelManager::MovesLeft() const { return _lifecycle.MovesLeft(); }

std::vector<BoosterAction> PipeConnect_LevelManager::Boosters() {
  return {{.id = PlatformGames::Complete, .apply = [this] { touchManager->activateHelp(); }}};
}

void PipeConnect_LevelManager::OnBoosterOverlay(bool shown, int /*boosterId*/) {
  if (shown) {
    activateBoosterOverlay(true);
  } else {
    touchManager->deactivateBoosterOverlay();
  }
}

// The board stays as it was; the counter gains the host's extra moves.
void PipeConnect_LevelManager::Revive(FailMode /*failMode*/) {
  Get<PipeConnect_SoundManager>().PlayMiscSFX(Misc::PlayOn);
  _lifecycle.AddMoves(root.Host().ExtraMoves);
}

void PipeConnect_LevelManager::activateHandPointer() {
  // A hand already on show keeps its pair, so it must be disabled before this can move on to
  // another.
  if (!IsTutorialLevel() || handPointer->IsShown()) return;
  const std::optional<int> pair = pipes.findNextUnconnected();
  if (!pair) return;
  // Pairs 0, 1 and 2 are taught. When the next open pair is 3 or higher the index is emptied, and
  // isTutorialMatch then compares the asked pair with itself and lets it through.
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
    _spotlight->Lift(*view);
  } else {
    _spotlight->Clear();
  }
}

}  // namespace mm::pipe_connect
