#pragma once

#include <vector>

#include "games/connect_dots/level_master.h"

namespace mm {
class Spotlight;
}

namespace mm::connect_dots {

// The board's side of the firecracker and colour boosters, and of the overlay that confirms one.
class BoardBoosters : public Mechanic {
 public:
  using Mechanic::Mechanic;

  bool isBoosterInputLocked() const;
  void activateBoosterOverlay(int boosterIndex);
  void deactivateBoosterOverlay();

  // Removes every dot of one colour.
  void remove_booster();
  // Fires at the targets that were chosen when the overlay opened.
  void LaunchFirecrackers();
  bool AreFirecrackersFlying() const { return !_targetsInFlight.empty(); }

 private:
  void OnCreate() override;
  void getRandomTiles();
  std::vector<Ref<Node>> getBlocksToExplode();
  void collectDot(Ref<Node> target);
  Task<> waitCheckSquare();

  Cells firecrackerDotData;
  std::vector<Ref<Node>> _targetsInFlight;
  Ref<Spotlight> _lifted;
  bool _overlayShown = false;
};

}  // namespace mm::connect_dots
