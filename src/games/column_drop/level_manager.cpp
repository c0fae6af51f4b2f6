#include "games/column_drop/level_manager.h"

#include <algorithm>

#include "core/logging/wexa_logger.h"
#include "engine/scene/display.h"
#include "games/column_drop/input_manager.h"
#include "games/column_drop/sound_manager.h"
#include "games/column_drop/views/block_view.h"
#include "games/column_drop/views/board_view.h"
#include "games/column_drop/views/preview_view.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/test_keys.h"
#include "games/common/tutorial_hand.h"
#include "home/audio/haptics_manager.h"
#include "home/layout/safe_area.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm::column_drop {
namespace {

constexpr float kPreviewBand = 250;
// The previews' shelf, 1.3 cells high, keeps inside its band however large the board's cells.
constexpr float kMostPreviewSide = 160;
// The board's layout waits this long after the level starts, and the previews fill at the end of
// the frame after it.
constexpr float kLayoutDelay = 0.05f;
// A level start settles in two steps, and takes no drop until both have passed.
constexpr float kSettleFirstStep = 0.4f;
constexpr float kSettleSecondStep = 0.6f;
constexpr float kFailDelay = 0.5f;
// A play-on of this many moves adds them without the counter's sound.
constexpr int kPlayOnMoves = 5;

}  // namespace

LevelManager::LevelManager(GameRoot& root, const LevelData& level)
    : _root(root),
      _lifecycle(root.Lifecycle()),
      _level(level),
      current_level(_lifecycle.PlayerLevel()),
      _grid(level.Columns()),
      // The queue belongs to its own level, not to one that the cycle plays again.
      _previews(_lifecycle.PlayerLevel() == _lifecycle.ListLevel() ? level.queue
                                                                   : std::vector<int>{}) {}

void LevelManager::Build() {
  _lifecycle.Attach(*this);
  Stretch();
  topBarSafeArea = Add<SafeArea>();
  bottomBarSafeArea = Add<SafeArea>();
  _view = Add<BoardView>(_grid);
  _previewView = Add<PreviewView>();
  _input = _view->Add<InputManager>(*this, *_view);
  _hand = Add<TutorialHand>();
}

void LevelManager::OnCreate() {
  GamesHUDManager& hud = _root.Hud();
  hud.OnStreakFillCompleted.Subscribe(*this, &LevelManager::streakBarFilled);
  FirecrackerBooster& flight = Get<FirecrackerBooster>();
  flight.AnimationEndEvent.Subscribe(*this, &LevelManager::firecrackerExplodeBlock);
  flight.JokerHitEvent.Subscribe(*this, &LevelManager::joker);
  _root.Host().SetTutorialLevel(current_level == 1);

  _lifecycle.Start();
  setupMovesLimit(_level.moves, true);
  reset_matching_sequence();
  Align();
  Display().Resized.Subscribe(*this, [this] { Align(); });
  for (const Cell cell : _grid.Cells()) {
    _view->CellView(cell).Bomb().BombActivation.Subscribe(*this, &LevelManager::bombExplode);
  }

  settleLevelStart();
  _previewsHold = _root.Holds().Take();
  After(kLayoutDelay, [this] { animateTopBarStart(); });
  startLevelTutorial();
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

// A start that came while another settles would only name the level; here each scene starts its
// level once, so the hold only keeps the drops back until the start has settled.
Task<> LevelManager::settleLevelStart() {
  _settleHold = _root.Holds().Take();
  co_await WaitSeconds(kSettleFirstStep);
  co_await WaitSeconds(kSettleSecondStep);
  _settleHold.Release();
}

// The previews fill at the end of the frame in which the board took its place; no drop is taken
// before.
Task<> LevelManager::animateTopBarStart() {
  co_await WaitEndOfFrame();
  FillPreviews();
  if (current_level == 1) _previews.slots[0] = Preview{STATE::PINKRED, MODE::SINGLE};
  _previewView->Show(_previews);
  _previewsHold.Release();
}

// For testers: A, B and C send a special of four, five and six to the previews; the space bar
// replays the undo's flight.
void LevelManager::OnTestKey(Key key) {
  constexpr int kFirstTrail = 4;
  const int letter = static_cast<int>(key);
  if (letter >= 'a' && letter <= 'c') {
    animateComboSwapTrail(
        {.from = {_grid.grid_size_x / 2, _grid.Rows() / 2}, .amount = kFirstTrail + letter - 'a'});
  } else if (key == Key::Space) {
    reverseLastBlockPosition();
  }
}

void LevelManager::AdjustSafeAreas() {
  topBarSafeArea->adjustSafeArea();
  bottomBarSafeArea->adjustSafeArea();
}

// The board and the previews stand between the bars, which keep to their safe-area adapters.
void LevelManager::Align() {
  AdjustSafeAreas();
  const Rect top = topBarSafeArea->GlobalBounds();
  const Rect bottom = bottomBarSafeArea->GlobalBounds();
  const bool withStreak = current_level > kLastLevelWithoutStreak;
  Rect area = _root.BoardArea({bottom.min, top.max}, withStreak);
  Rect board = area;
  board.max.y -= kPreviewBand;
  _view->Align(board);
  _input->Align();
  const float side = std::min(_view->CellSide(), kMostPreviewSide);
  _previewView->Align({area.Center().x - side * 0.55f, area.max.y - kPreviewBand / 2}, side);
  const std::vector<int> hidden = _view->HiddenRows();
  _grid.hideBoardPoints(hidden);
}

void LevelManager::setupMovesLimit(int limit, bool reset) {
  GamesHUDManager& hud = _root.Hud();
  if (reset) {
    hud.SetVozozIdurMode(limit, GAME_ID, current_level);
    max_moves = limit;
    moves_made = 0;
    return;
  }
  hud.UpdateMoves(limit, false, limit != kPlayOnMoves);
  max_moves += limit;
}

bool LevelManager::OnLevelMove() {
  ++moves_made;
  _root.Hud().UpdateMoves(getMovesRemaining(), true, true);
  return getMovesRemaining() > 0;
}

void LevelManager::reduceMoves() {
  if (getMovesRemaining() > 0) OnLevelMove();
}

void LevelManager::reset_matching_sequence() {
  GamesHUDManager& hud = _root.Hud();
  if (current_level <= kLastLevelWithoutStreak) {
    hud.DisableStreakBar();
  } else if (streakEnabled) {
    hud.ResetStreakBar();
  } else {
    streakEnabled = true;
    hud.EnableStreakBar(kStreakMode);
  }
  if (!tutorialSet) SetLevelTutorial();
}

void LevelManager::increment_matching_sequence() {
  if (std::exchange(matchLock, true)) return;
  GamesHUDManager& hud = _root.Hud();
  hud.IncreaseStreakBar(GameStreakContainerManager::kNoColor);
  const GameStreakContainerManager& bar = hud.StreakBar();
  if (bar.IsActiveSelf() && bar.LitSlots() == bar.SlotCount()) streakBonusPending = true;
}

void LevelManager::streakBarFilled() {
  streakBonusPending = false;
  setupMovesLimit(1, false);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
}

void LevelManager::checkForFailureThroughFullBoard() {
  const int moves = getMovesRemaining();
  const bool full = _grid.hasNoOptions();
  if (!_lifecycle.IsPlaying()) return;
  int type = -1;
  if (full) {
    type = moves < 1 ? 2 : 1;
  } else if (moves < 1) {
    type = 0;
  } else {
    return;
  }
  reviveType = type;
  waitFail(moves, type == 1 ? FailMode::OutOfSpace : FailMode::OutOfMoves);
}

// The host hears of the win a second later, with the moves left then.
bool LevelManager::checkForWinningCondition() {
  if (!_grid.boardIsEmpty()) return true;
  if (!_lifecycle.IsPlaying()) return false;
  _hand->Hide();
  for (Node* block : _root.FindAllByTag("Block")) {
    kit::ShrinkAway(*block);
  }
  kit::ConfettiBurst(*this, _view->Window().Center());
  _lifecycle.Finish({.isSuccess = true, .failMode = FailMode::OutOfSpace});
  return false;
}

Task<> LevelManager::waitFail(int movesRemaining, FailMode levelFailMode) {
  _failHold = _root.Holds().Take(InputHolds::Reach::Everything);
  co_await WaitSeconds(kFailDelay);
  // A streak that is filling may yet give the move that saves the level.
  if (levelFailMode == FailMode::OutOfMoves)
    co_await WaitUntil([this] { return !streakBonusPending; });
  // A move that came in meanwhile saves a level that ran out of moves, and a later bomb counts
  // again; a bomb's burst is never saved so.
  if (reviveType == 0 && levelFailMode != FailMode::Bomb && getMovesRemaining() > 0) {
    reviveType = -1;
    _failHold.Release();
    co_return;
  }
  if (!_lifecycle.IsPlaying() || _grid.boardIsEmpty()) {
    checkForWinningCondition();
    _failHold.Release();
    co_return;
  }
  _lifecycle.Finish({.isSuccess = false, .failMode = levelFailMode, .movesLeft = movesRemaining});
}

void LevelManager::bombExplode() { waitFail(0, FailMode::Bomb); }

void LevelManager::FillPreviews() {
  if (!_previews.setNextBlock(_grid.reCalculate_block_type_counter(), Rng())) {
    WexaLogger::Log(*this, "ERROR: could not find a block to set mid-game");
  }
}

bool LevelManager::TakesTaps() const {
  return _lifecycle.AcceptsInput() && !_view->isBoardMoving() && getMovesRemaining() > 0 &&
         _input->IsTouchable();
}

}  // namespace mm::column_drop
