/*
 * Slides two mirrored curtains in from the sides until they meet in the middle, as soon as the
 * node is built; OpenCurtain later sends them back out with the same slide.
 */
#include "meta/vip_board/home/vip_welcome_first_transition.h"

#include "kit/kit.h"

namespace mm {
namespace {

// Each curtain covers half of the widest screen.
constexpr float kWidth = 720;
constexpr float kSlideSeconds = 1;

}  // namespace

void VipWelcomeFirstTransition::Build() {
  Stretch();
  const auto addCurtain = [this](float side) -> Node& {
    auto& curtain =
        kit::Picture(*this, "home/vip_curtain",
                     {.at = {side * kWidth, 0}, .width = kWidth, .pivot = Anchor::Right});
    curtain.SetFit(ImageFit::Stretch);
    curtain.StretchHeight();
    // The pivot is the inner edge, so the right curtain's scale of -1 flips it outwards, to cover
    // 0 to 720 when closed.
    curtain.SetScale({-side, 1});
    return curtain;
  };
  _left = addCurtain(-1);
  _right = addCurtain(1);
  SlideCurtains(0);
}

void VipWelcomeFirstTransition::SlideCurtains(float openness) {
  Animate(*_left).MoveXTo(-kWidth * openness, kSlideSeconds).SetEase(Ease::InOutSine);
  Animate(*_right).MoveXTo(kWidth * openness, kSlideSeconds).SetEase(Ease::InOutSine);
}

}  // namespace mm
