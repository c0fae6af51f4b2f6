/*
 * Draws one level of the challenge as a card that can turn into its completed look. SetData puts a
 * card into its state without ceremony, while SetCompletedView with isIdleMode off plays the pop,
 * the shake and the sound for a level just won. Both ways end in the same looping idle pulse.
 */
#include "meta/daily_challenge/widgets/daily_challenge_level_card_view.h"

#include "engine/motion/animator.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kDotSeconds = 0.5f;
constexpr float kIdleShowDelay = 0.25f;

}  // namespace

void DailyChallengeLevelCardView::Build() {
  SetSize(kSize);
  _canvases[0] = kit::Group(*this, {.width = kSize.x, .height = kSize.y});
  kit::Picture(*_canvases[0], "daily/level_card", {.width = kSize.x});
  // The completed picture has a canvas of its own, so that it can be sorted above the plain card.
  _canvases[1] = kit::Group(*this, {.width = kSize.x, .height = kSize.y});
  _completedIcon =
      kit::Picture(*_canvases[1], "daily/level_card_done", {.width = kSize.x, .active = false});
  kit::Picture(*_completedIcon, "hud/done", {.at = {36, -56}, .width = 56});
  _dotTransform = kit::Group(*this);
}

void DailyChallengeLevelCardView::OnCreate() {
  _animator = Make<Animator>();
  // The pulse begins and ends at scale 1, so the loop has no jump.
  _animator->Define("dailyChallengeCardShow_idle",
                    Clip(1.6f).Scale(*_completedIcon, {{0, 1}, {0.8f, 1.05f}, {1.6f, 1}}).Loop());
  _animator->Define("dailyChallengeCard_complete",
                    Clip(0.6f)
                        .Scale(*_completedIcon, kit::PopKeys(0, 0.45f))
                        .Rotation(*_completedIcon, kit::ShakeKeys(0.3f, 0.3f, 6))
                        .Then("dailyChallengeCardShow_idle"));
}

void DailyChallengeLevelCardView::SetData(bool isComplete, int /*index*/) {
  _isCompleted = isComplete;
  if (!isComplete) {
    // A waiting card sends its dot to the middle of the main scene, and does nothing when there is
    // no such scene.
    if (const auto scene = Find<MainSceneManager>()) {
      Animate(*_dotTransform).MoveToGlobal(scene->CenterPos().GlobalPosition(), kDotSeconds);
    }
    return;
  }
  // Idle mode brings up the completed picture without the pop or the sound, and the pulse follows
  // a quarter of a second later.
  SetCompletedView(true, kKeepLayers);
  After(kIdleShowDelay, [this] { _animator->Play("dailyChallengeCardShow_idle"); });
}

void DailyChallengeLevelCardView::SetCompletedView(bool isIdleMode, int layerFactor) {
  _completedIcon->SetActive(true);
  if (!isIdleMode) {
    if (layerFactor != kKeepLayers) {
      // A factor of 10 puts the card on layer 210 and its completed picture on 211, so the picture
      // stays on top.
      _canvases[0]->SetSortOrder(BASIC_LAYER + layerFactor);
      _canvases[1]->SetSortOrder(BASIC_LAYER + layerFactor + 1);
    }
    // Played at once, so OnCreate must have made the animator before a call with isIdleMode off.
    _animator->Play("dailyChallengeCard_complete");
    Get<SFXManager>().PlayDcCardCollect();
  }
  _isCompleted = true;
}

}  // namespace mm
