/*
 * Runs the boosters that clear dots from the board, and the overlay shown before one is used.
 * Opening the overlay for firecrackers picks the target cells, and LaunchFirecrackers sends the
 * views on those cells to the shared FirecrackerBooster. Its end event brings each view back to
 * collectDot, and the last one to land collects all the cells in a single move resolution. The
 * colour booster has no flight and collects at once.
 */
#include "games/connect_dots/play/board_boosters.h"

#include <algorithm>
#include <utility>

#include "games/common/spotlight.h"
#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "games/connect_dots/rules/random_cells.h"
#include "games/connect_dots/specials/cameras.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/gift_boxes.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/flow/platform_games.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

constexpr float kCameraHitDelay = 2;
constexpr float kSquareCheckDelay = 0.5f;

}  // namespace

void BoardBoosters::OnCreate() {
  _lifted = _level.view->Parent()->Add<Spotlight>();
  Get<FirecrackerBooster>().AnimationEndEvent.Subscribe(*this, &BoardBoosters::collectDot);
}

// The board must be at rest with a move left to play: a booster would otherwise cut into a chain,
// a running move, or a pinata on the last row that is still to be collected.
bool BoardBoosters::isBoosterInputLocked() const {
  // A box that is about to open is still to turn dots into multicolour ones.
  const bool giftOpening = std::ranges::any_of(
      _level.board.GiftList, [](const Dot* box) { return box->giftSteps >= kGiftOpenStep; });
  return giftOpening || _level.locks.boosterInputLock.IsHeld() || _level.IsBoardBusy() ||
         !_level.chain.IsEmpty() || _level.level_complete() || _level.movesRemaining < 1 ||
         !TileSensor::LastRowPinata(_level.board).empty();
}

void BoardBoosters::activateBoosterOverlay(int boosterIndex) {
  // The targets of an overlay that is already open stay those that the player was shown.
  if (std::exchange(_overlayShown, true)) return;
  if (boosterIndex == PlatformGames::Remove) getRandomTiles();
  _level.coach->Hide();
  _lifted->Lift(*_level.view);
  if (!isBoosterInputLocked()) _level.charges->PutOnTop();
}

void BoardBoosters::deactivateBoosterOverlay() {
  _overlayShown = false;
  _lifted->Clear();
  _level.charges->ResetToOriginalSettings();
  _level.coach->check_square_tutorial();
}

void BoardBoosters::remove_booster() {
  // This lock is held for a moment after a long chain, among other times.
  if (_level.locks.inputLock.IsHeld()) return;
  const Cells cells = PickColorToRemove(_level.board, _level.rng);
  _level.charges->MarkHit(cells);
  _level.moves->CollectCells(cells);
}

void BoardBoosters::getRandomTiles() {
  // Cameras are worth a firecracker only while the goals still ask for them.
  const bool camerasWanted = RemainingOf(_level.goalsRemaining, EnumTileType::Camera) > 0;
  firecrackerDotData = PickFirecrackerTargets(_level.board, _level.rng, camerasWanted);
}

void BoardBoosters::LaunchFirecrackers() {
  // Filled before the animation starts, since collectDot ignores any view that isn't listed here.
  _targetsInFlight = getBlocksToExplode();
  FirecrackerBooster& flight = Get<FirecrackerBooster>();
  flight.AssignFirecrackerTargets(_targetsInFlight);
  flight.PlayFirecrackerAnimation();
}

std::vector<Ref<Node>> BoardBoosters::getBlocksToExplode() {
  std::vector<Ref<Node>> targets;
  for (const Cell cell : firecrackerDotData) {
    Dot* tile = _level.board.TileAt(cell);
    // The tile may have gone since the overlay opened, so there can be fewer targets than chosen
    // cells.
    if (!tile) continue;
    if (tile->Is(EnumTileType::Camera)) {
      _level.cameras->CameraHit1(tile, kCameraHitDelay);
    } else if (tile->Is(EnumTileType::GiftBox)) {
      _level.giftBoxes->HitByFirecracker(*tile);
    }
    targets.emplace_back(ViewOf(*tile));
  }
  _level.charges->MarkHit(firecrackerDotData);
  return targets;
}

void BoardBoosters::collectDot(Ref<Node> target) {
  // The event can also bring a view that isn't a target of this flight, or one that has already
  // landed. With three targets, the first two landings stop at the check below and the third
  // collects every cell.
  if (std::erase(_targetsInFlight, target) == 0) return;
  kit::Bump(static_cast<DotView&>(*target).Body());
  if (AreFirecrackersFlying()) return;
  // The exchange empties the chosen cells, so they can't be collected twice.
  _level.moves->CollectCells(std::exchange(firecrackerDotData, {}));
  waitCheckSquare();
}

Task<> BoardBoosters::waitCheckSquare() {
  co_await WaitSeconds(kSquareCheckDelay);
  for (const Dot* dot : _level.board.AllDots()) {
    if (!dot->currentState) ViewOf(*dot).setIdle();
  }
  _level.coach->HideLabel();
  _level.coach->CheckLater(SquareCoach::squareWaitTime);
}

}  // namespace mm::connect_dots
