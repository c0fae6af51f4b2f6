#include "meta/daily_challenge/popup/daily_challenge_streak_reward_view.h"

#include "engine/motion/animator.h"
#include "kit/kit.h"
#include "platform/log.h"

namespace mm {
namespace {

// Clear of the day cards under it.
constexpr float kRiseOnWin = 80;
// Tall enough that its words stay 30 units high at the small scale at which the popup shows it.
constexpr Vec2 kCaptionPill{210, 84};

}  // namespace

void DailyChallengeStreakRewardView::Build() {
  _body = kit::Group(*this);
  auto& banner = kit::Picture(*_body, _banner, {.width = 300});
  // A reward whose art is missing shows the banner alone.
  _giftImage = kit::Picture(banner, Pictures().Exists(_reward) ? _reward : Sprite{},
                            {.at = {0, 6}, .height = 110});
  kit::TagPill(banner, _caption,
               {.at = {0, -86}, .width = kCaptionPill.x, .height = kCaptionPill.y});
}

void DailyChallengeStreakRewardView::OnCreate() {
  _animator = Make<Animator>();
  _animator->Define("banner_idle", Clip(2.4f)
                                       .Scale(*_body, {{0, 1}})
                                       .Y(*_body, {{0, 0}})
                                       .Rotation(*_giftImage, {{0, -4}, {1.2f, 4}, {2.4f, -4}})
                                       .Loop());
  _animator->Define("Win", Clip(1.2f)
                               .Scale(*_body, {{0, 1}, {0.3f, 1.3f, Ease::OutBack}, {1.2f, 1.2f}})
                               .Y(*_body, {{0, 0}, {0.3f, kRiseOnWin, Ease::OutBack}})
                               .Rotation(*_giftImage, kit::ShakeKeys(0.3f, 0.9f, 10)));
  _animator->Play("banner_idle");
}

void DailyChallengeStreakRewardView::SetActiveGiftImage(bool /*isActive*/) {
  _giftImage->SetActive(false);
}

void DailyChallengeStreakRewardView::PlayRewardAnimation() { _animator->SetTrigger("Win"); }

void DailyChallengeStreakRewardView::Reset() {
  if (!_animator) {
    Console().Error("streak card's animator were null");
    return;
  }
  _animator->Play("banner_idle");
}

}  // namespace mm
