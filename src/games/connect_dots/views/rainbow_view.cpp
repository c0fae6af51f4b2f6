/*
 * Draws a multicolour dot as a swirl that spins without end under a glass that shakes now and
 * then. The animator pops it in once and then loops the idle clip.
 */
#include "games/connect_dots/views/rainbow_view.h"

#include "engine/motion/animator.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {

void RainbowView::Build() {
  kit::Glow(*this, kWhite.WithAlpha(0.5f), {.width = 210});
  Image& swirl = kit::Picture(*this, "connect_dots/rainbow_swirl");
  Image& glass = kit::Picture(*this, "connect_dots/rainbow_glass");
  kit::Spin(swirl, 5);

  MulticolorAnimator = Make<Animator>();
  MulticolorAnimator->Define("appeare", Clip(0.4f).Scale(*this, kit::PopKeys()).Then("idle"));
  // The movement fills the first 0.6 s, and the other 1.8 s of each round are rest.
  MulticolorAnimator->Define("idle", Clip(2.4f)
                                         .Scale(*this, kit::PulseKeys(0, 0.6f, 0.08f))
                                         .Rotation(glass, kit::ShakeKeys(0, 0.6f, 6))
                                         .Loop());
  MulticolorAnimator->Play("appeare");
}

// Restarts the idle clip whatever is playing, the entrance included.
void RainbowView::Resync() { MulticolorAnimator->SetTrigger("idle"); }

}  // namespace mm::connect_dots
