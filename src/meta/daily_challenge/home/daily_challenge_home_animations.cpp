/*
 * Builds the full-screen moments of the daily challenge on the home: the start, the time running
 * out and the gift. The first two dim the screen and animate by themselves, but their removal is
 * up to the code that adds them. The gift view closes when HideGiftBox is called.
 */
#include "meta/daily_challenge/home/daily_challenge_home_animations.h"

#include "engine/motion/animator.h"
#include "home/audio/sfx_manager.h"
#include "home/gift/gift.h"
#include "kit/kit.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"

namespace mm {
namespace {

constexpr float kTransitionSoundDelay = 0.02f;
constexpr float kStartShowSeconds = 5.5f;
constexpr float kClockFlightSeconds = 0.8f;
// The home's transitions dim the whole screen, its bars too, and stay under a popup that follows.
constexpr int kTransitionOrder = kit::Order::Popup - 1;

}  // namespace

void DailyChallengeStartAnimation::Build() {
  SetSortOrder(kTransitionOrder);
  kit::Dimmer(*this);
  kit::Rays(*this, kit::Gold.top.WithAlpha(0.45f), {.width = 1500});
  kit::Sparkles(*this, {.width = 900, .height = 700});
  auto& clock = Placed(Add<SandClockView>(), {.name = "StartHourglass", .at = {0, 120}});
  kit::Sway(clock, 8, 1.6f);
  kit::Ribbon(*this, "Daily Challenge!", kit::Pink, {.at = {0, -140}, .width = 860});
  kit::Label(*this, "Beat the clock!", kit::TitleText(64), {.at = {0, -280}});
}

void DailyChallengeStartAnimation::OnCreate() {
  _animator = Make<Animator>();
  // Pops from 0.2 to full size in 0.4 seconds, holds until second 5, then shrinks and fades out by
  // 5.5. The node itself stays until it is destroyed from outside.
  _animator->Define(
      "show",
      Clip(kStartShowSeconds)
          .Scale(*this, {{0, 0.2f}, {0.4f, 1, Ease::OutBack}, {5, 1}, {kStartShowSeconds, 0.6f}})
          .Alpha(*this, {{0, 0}, {0.2f, 1}, {5, 1}, {kStartShowSeconds, 0}}));
  _animator->Play("show");
  After(kTransitionSoundDelay, [this] { Get<SFXManager>().PlayDcStateTransition(); });
}

void DailyChallengeTimesUpTransition::Build() {
  SetSortOrder(kTransitionOrder);
  kit::Dimmer(*this);
  kit::Ribbon(*this, "Time's Up!", kit::Red, {.at = {0, -80}, .width = 760});
  // The group carries the flight and the picture inside it the shake, so the two motions do not
  // write to the same node.
  _clockIconTr = kit::Group(*this);
  _clockIcon = kit::Picture(*_clockIconTr, "icons/clock", {.height = 260});
  kit::Shake(*_clockIcon);
  // Hidden until SetClockInitPosition has placed the group, or the clock would show at the wrong
  // spot first.
  _clockIcon->SetActive(false);
}

void DailyChallengeTimesUpTransition::SetClockInitPosition(Vec2 globalPosition) {
  _clockIconTr->SetGlobalPosition(globalPosition);
  _clockIcon->SetActive(true);
  kit::FlyTo(*_clockIconTr, {0, 200}, kClockFlightSeconds, 0.1f);
}

void DailyChallengeGiftView::Build() {
  Get<SFXManager>().PlayDcClaimGift();
  gift = Add<Gift>();
  gift->Stretch();
}

// Hides the gift at once and then destroys the whole view.
void DailyChallengeGiftView::HideGiftBox() {
  if (gift) gift->SetActive(false);
  Destroy();
}

}  // namespace mm
