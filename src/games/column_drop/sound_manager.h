#pragma once

#include "engine/core/object.h"

namespace mm::column_drop {

// The sounds of the board; art/sounds/column_drop.score holds their notes. Indices outside a
// list play nothing, except the chain and glass lists, which hold to their ends.
class VozozIdur_SoundManager : public Object {
 public:
  enum General { kLanding = 0, kFall = 1, kMatch = 2 };
  enum Firecracker { kSpecialTrail = 0, kLineClearer = 1, kBombSpecial = 2 };
  enum Joker { kJokerLands = 0, kJokerDropped = 1, kJokerBooster = 2, kJokerUndo = 3 };
  enum Disco { kObstacleDestroyed = 0, kLinkSplit = 1 };

  void PlayWhooshSFX(int index);
  void PlayGeneralSFX(int index);
  void PlayMatchChainSFX(int index);
  void PlayFirecrackerSFX(int index);
  void PlayJokerSFX(int index);
  void PlayDiscoSFX(int index);
  void PlayLevelSFX(int index);
  void PlayGlassSFX(int index);
  void PlayUndoSFX();
  void PlayFirecrackerBoosterSFX();
};

}  // namespace mm::column_drop
