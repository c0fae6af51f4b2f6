/*
 * Builds a rocket with its trail and blast, and defines the clips for its three stages: ready,
 * ignited and burst. The owner picks the later stages through Play, while enabling the node
 * returns it to ready.
 */
#include "hosting/features/firecracker.h"

#include "kit/kit.h"

namespace mm {

void Firecracker::Build() {
  auto& trail = Placed(Add<Trail>(30, kit::Gold.top), {.at = {0, -50}});
  auto& rocket = kit::Picture(*this, "features/firecracker", {.height = 150});
  auto& blast = kit::Picture(*this, "features/blast", {.scale = 0});

  _animator = Make<Animator>();
  _animator
      ->Define(
          "Ready",
          Clip(0.35f).Scale(rocket, kit::PopKeys()).Scale(blast, {{0, 0}}).Active(trail, 0, false))
      .Define(kIgnite, Clip(0.3f)
                           .Scale(rocket, kit::PulseKeys(0, 0.3f, 0.3f))
                           .Rotation(rocket, kit::ShakeKeys(0, 0.3f, 10))
                           .Active(trail, 0, true))
      .Define(kBurst, Clip(0.3f)
                          .Scale(rocket, {{0, 0}})
                          .Scale(blast, {{0, 0.3f}, {0.2f, 1, Ease::OutCubic}})
                          .Alpha(blast, kit::FadeOutKeys(0.1f)));
}

// A reused rocket needs this reset: the burst clip leaves the rocket at scale 0 and does not
// switch off the trail that ignition turned on.
void Firecracker::OnEnable() { Play("Ready"); }

void Firecracker::Play(const char* state) { _animator->Play(state); }

}  // namespace mm
