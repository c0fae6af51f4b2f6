#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

struct Selection;

// Cameras take photos of what is collected around them. A photo counts when it reaches the goal.
class Cameras : public Mechanic {
 public:
  using Mechanic::Mechanic;

  void FlashFor(const Selection& selection);
  // A blast's hit: one photo after the delay, even from a shut camera.
  Task<> CameraHit1(Dot* camera, float delay);
  // Shuts every camera for good once no photos are wanted.
  void ShutWhenDone();
  void SyncCameraAnimation();
  bool ArePhotosPending() const { return _pendingHits > 0; }

  // The end of the move waits once more, and then this much longer before a loss.
  bool isCameraInprocess = false;
  float cameraDelay = 0;

 private:
  Task<> Flash(Dot* camera, int photos);
  void DecreaseFromCamera(int photos);

  bool shutCamera = false;
  int _pendingHits = 0;
};

}  // namespace mm::connect_dots
