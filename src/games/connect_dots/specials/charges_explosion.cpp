/*
 * Carries out the explosion of charges that filled up together, and brings them back. The sequence
 * waits for the board to settle, claims the cells around the charges, then follows the stages of
 * the charge animation to show the impact, show the debris and collect the cells. After the
 * refill, each spent charge is replaced by a new one. Input stays locked throughout, and a running
 * count tells whether another explosion is still under way.
 */
#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/play/shuffler.h"
#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "games/connect_dots/rules/random_cells.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/specials/cameras.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/gift_boxes.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/charge_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/flow/wexa_main.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

using Stage = DuvireDizo_Charge::Stage;

constexpr float kRumbleSeconds = 1;
constexpr float kCameraHitDelay = 0.3f;
constexpr float kCollectionSeconds = 1;
constexpr float kRespawnDelay = 0.3f;

}  // namespace

Task<> Charges::Explode(ChargeRefs full) {
  // Counted and locked before the first wait, so the caller can drop its own hold as soon as this
  // call returns.
  ++ExplodeList;
  InputHolds::Hold everything = _level.locks.EverythingLock.Take();
  const auto boardIsWhole = [this] { return !_level.locks.FallingTiles.IsHeld(); };
  // The first charge sets the pace for the whole group, so the list must not be empty. The lambda
  // holds its own reference to that charge.
  const auto reached = [charge = full.front()](Stage stage) {
    return WaitUntil([=] { return charge->ChargeState >= stage; });
  };
  co_await WaitUntil(boardIsWhole);

  Get<WexaMain>().HapticsManager().TriggerLongHapticFeedback(kRumbleSeconds);
  for (const Ref<DuvireDizo_Charge>& charge : full) {
    charge->Explode();
  }
  InputHolds::Hold boosters = _level.locks.boosterInputLock.Take();
  Cells specialTiles;
  // Claimed only after the tiles have landed, because a cell chosen during the fall could hold
  // another dot by the time it is collected.
  const Cells blasted = ClaimSurroundings(full, specialTiles);
  co_await reached(Stage::Stage2);
  ShowImpact(full, blasted);
  co_await reached(Stage::Stage3);
  ShowDebris(blasted, specialTiles);
  co_await reached(Stage::Stage4);

  // The spent charges leave the list before their surroundings are collected, so this collection
  // cannot hit them again and Positions no longer reports their cells.
  std::erase_if(ChargeList,
                [&](const Ref<DuvireDizo_Charge>& charge) { return Has(full, charge); });
  _level.moves->CollectCells(blasted);
  // The fixed second comes first: if the fall had not begun yet, the wait for a whole board would
  // end at once.
  co_await WaitSeconds(kCollectionSeconds);
  co_await WaitUntil(boardIsWhole);
  co_await WaitSeconds(kRespawnDelay);

  Respawn(full);
  everything.Release();
  boosters.Release();
  // With two explosions under way, the first to finish leaves the count at 1 and stops here; the
  // second looks for plays.
  if (--ExplodeList > 0) co_return;
  _level.shuffler->CheckForPlays();
}

// A dot between two charges is taken once.
Cells Charges::ClaimSurroundings(const ChargeRefs& full, Cells& specialTiles) {
  Cells blasted;
  for (const Ref<DuvireDizo_Charge>& charge : full) {
    for (const Cell cell : TileSensor::Surrounding(_level.board, charge->Pos, &specialTiles)) {
      AddOnce(blasted, cell);
    }
  }
  return blasted;
}

void Charges::ShowImpact(const ChargeRefs& full, const Cells& blasted) {
  _level.soundManager->PlayCharge_Explosion();
  _level.view->Jolt();
  for (Dot* dot : _level.board.DotsAt(blasted)) {
    ViewOf(*dot).PlayAnimation("dot_charge_impact");
    dot->isSkippingAnimation = true;
  }
  // Runs after the loop over the blasted dots, so a charge's own dot that also lies in a
  // neighbour's blast gets the break animation last.
  for (const Ref<DuvireDizo_Charge>& charge : full) {
    if (Dot* dot = _level.board.DotAt(charge->Pos)) {
      ViewOf(*dot).PlayAnimation("dot_charge_specialBreak");
    }
  }
}

void Charges::ShowDebris(const Cells& blasted, const Cells& specialTiles) {
  for (const Dot* dot : _level.board.DotsAt(blasted)) {
    _level.view->Effects().Splash(ViewOf(*dot).Position(), dot->match_index);
  }
  for (const Cell cell : specialTiles) {
    Dot* fixture = _level.board.FixtureAt(cell);
    // The cells were noted when the explosion began, and the fixture may be gone by this stage.
    if (!fixture) continue;
    if (fixture->Is(EnumTileType::Camera)) {
      // Not awaited: the photo takes its own time while the explosion goes on.
      _level.cameras->CameraHit1(fixture, kCameraHitDelay);
    } else {
      _level.giftBoxes->HitByCharge(*fixture);
    }
  }
}

// On a crowded board a charge comes back where it was.
void Charges::Respawn(const ChargeRefs& spent) {
  for (const Ref<DuvireDizo_Charge>& charge : spent) {
    // Positions is read again for each charge, so it includes those placed earlier in this loop.
    const std::optional<Cell> free = GetRandomTileForCharge(
        _level.board, _level.rng, _level.view->BorderlessList(), Positions());
    Place(free.value_or(charge->Pos));
    charge->Destroy();
  }
  _level.soundManager->PlayCharge_Respawn();
}

}  // namespace mm::connect_dots
