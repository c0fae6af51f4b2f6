/*
 * Runs one level between the rules in `game`, the views, the HUD and the lifecycle. A shot,
 * booster or revive changes the rules first and gets back an Outcome, which Play() then takes.
 * IsSettled() is the gate that keeps a new shot from starting while something moves. AfterSettle()
 * judges the board at rest, and every end goes through FinishLevel(), which acts while the level
 * is still being played.
 */
#include "games/merge_shooter/level_manager.h"

#include "engine/scene/display.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/spotlight.h"
#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/sound_manager.h"
#include "games/merge_shooter/touch_manager.h"
#include "games/merge_shooter/tutorials.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/tile_art.h"
#include "games/merge_shooter/views/tile_view.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/sound/booster_sound_manager.h"

namespace mm::merge_shooter {
namespace {

using Misc = VuzizUdezuzo_SoundManager::Misc;

constexpr float kSuccessDelay = 0.3f;
constexpr float kFailWatchSeconds = 1;
constexpr float kUndoDelay = 0.2f;
constexpr int kJokerVariant = 0;

}  // namespace

// Members are initialised in the order of their declaration, so levelNumber and rng must be
// declared before `game`, which is built from both.
VuzizUdezuzo_LevelManager::VuzizUdezuzo_LevelManager(GameRoot& gameRoot, const spawnLevel& level,
                                                     uint64_t seed)
    : root(gameRoot),
      levelNumber(gameRoot.Lifecycle().ListLevel() - 1),
      rng(seed),
      game(level, levelNumber, rng),
      _lifecycle(gameRoot.Lifecycle()) {}

void VuzizUdezuzo_LevelManager::Build() {
  Stretch();
  view = Add<BoardView>(game.board());
  BuildCombos();
  spotlight = Add<Spotlight>();
  tutorials = Add<Tutorials>(*this);
  touchManager = Add<VuzizUdezuzo_TouchManager>(*this);
}

void VuzizUdezuzo_LevelManager::OnCreate() {
  // The lifecycle has to know this level before it starts it; the goal board and the first shooter
  // tile come after that.
  _lifecycle.Attach(*this);
  _lifecycle.Start();
  createGoalBoard();
  Align();
  Display().Resized.Subscribe(*this, [this] { Align(); });
  ShowShooter(false, game.Shooter(), game.Preview());
  tutorials->Start(_lifecycle.PlayerLevel());
}

void VuzizUdezuzo_LevelManager::createGoalBoard() {
  const Goals& goals = game.goals();
  // One answer for all entries: if any goal is a number, the camera's entry hides its shadow as
  // well.
  const bool hasNumberGoal =
      std::ranges::any_of(goals.Numbers(), [](int number) { return number != kCameraNumber; });
  std::vector<GoalEntry> entries;
  // The entries keep the order of goals.Numbers(), so a goal has the same index here and in the
  // rules.
  for (int goal = 0; goal < std::ssize(goals.Numbers()); ++goal) {
    const int number = goals.Numbers()[goal];
    entries.push_back({.count = goals.Shown()[goal],
                       .icon = FaceOf(number, TileType::Basic),
                       .hideShadow = hasNumberGoal});
  }
  GamesHUDManager& hud = root.Hud();
  // Subscribed before SetData(), so nothing that the HUD raises from then on is missed.
  hud.OnSuccessCompleted.Subscribe(*this, &VuzizUdezuzo_LevelManager::SuccessLevel);
  hud.OnGoalPanelHidden.Subscribe(*this, &VuzizUdezuzo_LevelManager::AfterSettle);
  hud.SetData(entries, game.Moves(), kRecord.id, levelNumber, true, kRecord.hud);
  hud.DisableStreakBar();
  if (const std::optional<int> camera = goals.CameraGoal()) hud.HideGoalShadow(*camera);
}

void VuzizUdezuzo_LevelManager::Align() { view->Align(root.BoardArea()); }

bool VuzizUdezuzo_LevelManager::IsPlaying() const { return _lifecycle.IsPlaying(); }

bool VuzizUdezuzo_LevelManager::IsSettled() const {
  // Three conditions: nobody holds the input, the level isn't over, and the shooter has a tile to
  // fire.
  return !_busy.IsHeld() && IsPlaying() && game.Shooter().has_value();
}

void VuzizUdezuzo_LevelManager::TryShot(int column) {
  if (!IsSettled() || !tutorials->AllowsColumn(column)) return;
  // Asked after the column test, so a tap on a column that isn't allowed never reaches the
  // tutorial.
  if (tutorials->SwallowTap()) return;
  std::optional<Outcome> outcome = game.Shoot(column);
  // A refused tap changes nothing, so the watch over a full board goes on.
  if (!outcome) {
    shooterView->PlayRefused();
    Get<VuzizUdezuzo_SoundManager>().PlaySound("hit");
    if (shooterView->getCurrentNum() == kJoker)
      Get<BoosterSoundManager>().PlayJokerBoosterSFX(kJokerSound);
    return;
  }
  // From here the shot is accepted and the board will change, so a watch begun on the old board
  // mustn't end the level.
  _failWatch.Stop();
  view->CancelIdles();
  activeCombo = -1;
  root.Hud().UpdateMoves(game.Moves(), true, true);
  // Read before the outcome is moved into Play(). A shot whose first step isn't a landing leaves
  // the tutorial where it is.
  if (outcome->steps.front().kind == StepKind::Land) tutorials->changeTutorialTap();
  Play(std::move(*outcome));
}

void VuzizUdezuzo_LevelManager::AfterSettle() {
  if (!IsPlaying()) return;
  // The win is tested before the moves, so a last move that meets the goals wins the level.
  if (game.goals().IsSucceed() || root.Hud().IsSucceed) return FinishLevel(true);
  if (game.Moves() < 1) return FinishLevel(false);
  // checkFail() is true while some shot is possible, so this is the branch where play goes on.
  if (game.checkFail()) return ShowIdleHints();
  // The watch of the shooter tile that came up during the shot may still run; it keeps its time.
  // One that has run found the board still moving, so the settled board is judged a second on.
  if (!_failWatch.IsRunning()) StartFailWatch();
}

void VuzizUdezuzo_LevelManager::ShowIdleHints() {
  const Board& board = game.board();
  for (int column = 0; column < board.Columns(); ++column) {
    // One column with a landing place is enough for no hints; they are for a full board, where the
    // shot must merge with a lowest tile.
    if (board.LandingRow(column)) return;
  }
  for (int column = 0; column < board.Columns(); ++column) {
    const std::optional<Square> lowest = board.LowestTile(column);
    // Just the columns whose lowest tile takes the present shot are animated.
    if (!lowest || !game.Accepts(column)) continue;
    if (VuzizUdezuzo_TileScript* tile = view->TileOf(board.TileAt(*lowest)->id))
      tile->animateIdle();
  }
}

void VuzizUdezuzo_LevelManager::StartFailWatch() { _failWatch = FailWatch(); }

Task<> VuzizUdezuzo_LevelManager::FailWatch() {
  co_await WaitSeconds(kFailWatchSeconds);
  // Asked again after the second, as a booster may have opened the board meanwhile. A board that
  // is moving isn't judged here; AfterSettle() starts a new watch when needed.
  if (!game.checkFail() && IsSettled()) FinishLevel(false);
}

Task<> VuzizUdezuzo_LevelManager::SuccessLevel() {
  co_await WaitSeconds(kSuccessDelay);
  // AfterSettle() may have ended the level during the delay; then the test in FinishLevel() makes
  // this call do nothing.
  FinishLevel(true);
}

// The board stops before the road decides the end, as a won level is heard at once. Moves still in
// hand mean the board had no room left.
void VuzizUdezuzo_LevelManager::FinishLevel(bool success) {
  // The HUD, the settled board and the watch can each ask for the end, and the first one decides
  // it.
  if (!IsPlaying()) return;
  _failWatch.Stop();
  if (success) resetCombos();
  tutorials->RemoveTutorial();
  // A loss with 5 moves in hand is OutOfSpace, one with 0 is OutOfMoves.
  const FailMode failMode = game.Moves() != 0 ? FailMode::OutOfSpace : FailMode::OutOfMoves;
  _lifecycle.Finish({.isSuccess = success, .failMode = failMode});
}

std::vector<BoosterAction> VuzizUdezuzo_LevelManager::Boosters() {
  // No booster helps a board that leaves no shot.
  const auto canShoot = [this] { return checkFail(); };
  // The actions capture this level, so the list mustn't be used after the level is destroyed.
  return {{.id = PlatformGames::Undo,
           .apply = [this] { ApplyUndo(); },
           .canUse = [this] { return checkFail() && canUseUndo(); }},
          {.id = PlatformGames::Shuffle, .apply = [this] { ApplyShuffle(); }, .canUse = canShoot},
          {.id = PlatformGames::Joker, .apply = [this] { ApplyJoker(); }, .canUse = canShoot}};
}

void VuzizUdezuzo_LevelManager::OnBoosterOverlay(bool shown, int /*boosterId*/) {
  activateBoosterOverlay(shown);
}

void VuzizUdezuzo_LevelManager::Revive(FailMode failMode) {
  Outcome outcome;
  // Out of moves on a board that also has no shot needs both: without the removal the new moves
  // couldn't be played.
  if (failMode == FailMode::OutOfSpace || !game.checkFail()) {
    outcome = game.removeLastTiles(root.Host().ExtraSpace);
  }
  if (failMode != FailMode::OutOfSpace) {
    // The count is set to ExtraMoves, not raised by it. After OutOfSpace the moves in hand stay as
    // they are.
    game.SetMoves(root.Host().ExtraMoves);
    root.Hud().UpdateMoves(game.Moves(), true, true);
  }
  Get<VuzizUdezuzo_SoundManager>().PlayMiscSFX(Misc::PlayOn);
  Play(std::move(outcome));
}

void VuzizUdezuzo_LevelManager::ApplyUndo() { Undo(); }

Task<> VuzizUdezuzo_LevelManager::Undo() {
  // Taken before the wait, so no shot can slip in during the delay. It is released when the
  // coroutine ends, by the early return as well.
  const InputHolds::Hold hold = _busy.Take();
  co_await WaitSeconds(kUndoDelay);
  // The answer given when the booster was offered may no longer hold after the delay.
  if (!game.canUseUndo()) co_return;
  Get<VuzizUdezuzo_SoundManager>().PlayUndoSFX();
  Outcome outcome = game.UndoStep();
  for (const int id : outcome.steps.front().removed) {
    VuzizUdezuzo_TileScript* tile = view->TileOf(id);
    if (!tile) continue;
    // The tile is looked up before the view forgets it; it then flies back to the shooter and
    // fades on its own, apart from what Play() shows.
    view->Forget(id);
    Animate(*tile).MoveTo(view->ShooterPosition(), 0.3f).SetEase(Ease::InOutQuad);
    Animate(*tile).FadeTo(0, 0.3f);
  }
  Play(std::move(outcome));
}

void VuzizUdezuzo_LevelManager::ApplyDouble() {
  // The test keys call this at any time, so it checks for a settled board itself.
  if (!IsSettled()) return;
  Get<VuzizUdezuzo_SoundManager>().PlayMiscSFX(Misc::Double);
  Play(game.doubleHighestNum());
}

void VuzizUdezuzo_LevelManager::ApplyShuffle() { Play(game.randomShuffle()); }

void VuzizUdezuzo_LevelManager::ApplyJoker() {
  FirecrackerBooster& booster = Get<FirecrackerBooster>();
  booster.AssignJokerTarget(*shooterView);
  // The booster is shared and outlasts one use, so an old subscription is dropped first; otherwise
  // a second joker could run the handler twice.
  booster.JokerHitEvent.Unsubscribe(*this);
  booster.JokerHitEvent.Subscribe(*this, [this] {
    Get<FirecrackerBooster>().JokerHitEvent.Unsubscribe(*this);
    // The rules get the joker at the hit and not at the tap, so the shooter keeps its old number
    // while the booster is in flight.
    game.activateJoker();
    ShowShooter(false, game.Shooter(), game.Preview());
    // ShowShooter() renews the shooter's tile, so the member is read again here instead of being
    // captured earlier.
    if (shooterView) shooterView->PlayGrow();
  });
  booster.AnimateJokerBooster(kJokerVariant);
}

void VuzizUdezuzo_LevelManager::activateBoosterOverlay(bool visible) {
  if (visible) {
    spotlight->Lift(*view);
  } else {
    spotlight->Clear();
  }
}

}  // namespace mm::merge_shooter
