#pragma once

#include "games/connect_dots/level_master.h"
#include "games/connect_dots/rules/hits/blasts.h"

namespace mm::connect_dots {

// Plays a chain reaction out: each rocket destroys its dots, and sets off the firecrackers that
// wait on its line, at the moment that it reaches their cells.
class Firecrackers : public Mechanic {
 public:
  using Mechanic::Mechanic;

  void Fire(const ChainReaction& reaction);
  // The board does not fall until this is false.
  bool AreFlying() const { return _flights > 0; }

 private:
  // Only a multicolour firecracker that was itself collected draws a rainbow.
  Task<> spawnRocketAnimation(Dot* firecracker, RocketDirection direction, Dots listToDetect,
                              bool rainbow);
  void ShowLaunch(Dot& firecracker, RocketDirection direction, bool rainbow);
  void detectedFirecrackerTile(Dot& dot);

  Dots _waiting;
  int _flights = 0;
};

}  // namespace mm::connect_dots
