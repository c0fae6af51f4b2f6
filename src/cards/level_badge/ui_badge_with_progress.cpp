/*
 * Draws a badge with a level number and a ring whose fill and spark move together through
 * SetProgressBar. ShowLevel sets the ring at once, while UpdateProgressWithAnimation fills it over
 * a second. On the home's badge a level-up event merely sets _levelUp; the next animated update
 * consumes it and plays the full ring before the badge hides.
 */
#include "cards/level_badge/ui_badge_with_progress.h"

#include <utility>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kHit = "badgeWithProgress_hit";
constexpr const char* kFastHit = "badgeWithProgress_hit_fast";
constexpr int kFull = 100;
constexpr float kFillSeconds = 1;
constexpr int kFirstBadgeWithRibbon = 3;
constexpr float kRingRadius = 80;

}  // namespace

void UIBadgeWithProgress::Build() {
  UIBadge::Build();
  _progressBar = kit::Picture(*this, "cards/level_ring", {.width = kDiameter});
  _progressBar->SetFillMode(FillMode::Clockwise);
  _ringTip = kit::Group(*this);
  // The spark sits 80 above the group's centre, so turning the group carries it round the ring.
  kit::Picture(*_ringTip, "kit/spark", {.at = {0, kRingRadius}, .width = 44});
  _ribbon = kit::Picture(*this, {}, {.at = {0, -84}, .width = 170, .active = false});
  _circle = kit::Picture(*this, {}, {.at = {70, -68}, .width = 76});
  _id = kit::Label(*_circle, "", kit::TitleText(38),
                   {.name = "PlayerLevel", .at = {0, 2}, .width = 56});
  _animator = Make<Animator>();
  _animator->Define(kHit, Clip(0.35f).Scale(*this, kit::PulseKeys(0, 0.35f, 0.18f)));
  _animator->Define(kFastHit, Clip(0.12f).Scale(*this, kit::PulseKeys(0, 0.12f, 0.1f)));
}

void UIBadgeWithProgress::OnCreate() {
  if (!_isHomeBadge) return;
  Get<DataManager>().HandleUserLevelUp.Subscribe(*this, [this](int, int) { _levelUp = true; });
}

UIBadge& UIBadgeWithProgress::SetBadgeData(int badgeId) {
  // Runs first, because the lines below read BadgeId() and not the argument.
  UIBadge::SetBadgeData(badgeId);
  SetMyPlayerProfilePic();
  const std::string id = std::to_string(BadgeId());
  const bool hasRibbon = BadgeId() >= kFirstBadgeWithRibbon;
  _circle->SetSprite("Badges/circle_no_progress_" + id);
  _ribbon->SetActive(hasRibbon);
  if (hasRibbon) _ribbon->SetSprite("Badges/ribbon_" + id);
  auto& hub = Get<DataManager>();
  ShowLevel(hub.UserData().currentLevel, hub.progressionManager->GetLevelProgression());
  return *this;
}

void UIBadgeWithProgress::ShowLevel(int level, int percent) {
  _id->SetNumber(level);
  // A fill still running would write its own fractions over this one.
  _filling.Kill();
  SetProgressBar(static_cast<float>(percent) / kFull);
}

void UIBadgeWithProgress::SetProgressBar(float fraction) {
  _progressBar->SetFill(fraction);
  // The minus turns the spark clockwise with the fill: 0.25 gives a quarter turn to the right.
  _ringTip->SetRotation(-fraction * kFullTurn);
  _ringTip->SetActive(fraction > 0);
}

void UIBadgeWithProgress::UpdateProgressWithAnimation(int progression) {
  // The flag is cleared before PlayLevelUp, which calls this method again and would otherwise
  // recurse without end.
  if (std::exchange(_levelUp, false)) {
    PlayLevelUp();
    return;
  }
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  Get<SFXManager>().PlayHitBadgeAnimation();
  _animator->Play(kHit);
  // Any value but 0 means a full ring, so 30 fills it just as 100 does.
  const int percent =
      progression != 0 ? kFull : Get<DataManager>().progressionManager->GetLevelProgression();
  _filling.Kill();
  // Starts from the present fill, so an interrupted fill goes on from where it stood.
  _filling = AnimateValue(_progressBar->Fill(), static_cast<float>(percent) / kFull, kFillSeconds,
                          [this](float fraction) { SetProgressBar(fraction); });
}

// The celebration has a badge of its own; the avatar shows this one again afterwards.
Task<> UIBadgeWithProgress::PlayLevelUp() {
  UpdateProgressWithAnimation(kFull);
  // As long as the fill takes, so the badge hides only once the ring is full.
  co_await WaitSeconds(kFillSeconds);
  SetActive(false);
}

void UIBadgeWithProgress::PlayMultipleHitAnimation() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  _animator->Play(kFastHit);
}

}  // namespace mm
