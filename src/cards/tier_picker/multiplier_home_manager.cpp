/*
 * Shows the selected tier as a button with a looping flame and opens the tier popup from it.
 * Outside an onboarding a tap opens the popup directly. SetOnboarding instead records the tier and
 * waits, then either shows a hand that the player must follow or opens the popup itself.
 * _onboardingTier and _onboardingHandAnim carry that state between the steps, until the opened
 * popup has been told about the onboarding.
 */
#include "cards/tier_picker/multiplier_home_manager.h"

#include <utility>

#include "cards/progression/progression_manager.h"
#include "cards/tier_picker/wins_multiplier_popup_manager.h"
#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int CARD_MIX_ANIMATION_DELAY_MILLI = 1800;
constexpr float kHandDelay = 1;
// On the disc's lower rim, so that the hand leaves its factor in sight.
constexpr Vec2 kHandSpot{26, -28};
// What the art of each tier says, from REGULAR up.
constexpr int kShownFactors[] = {1, 2, 3, 5};

std::string StateOf(int factor) { return "multiplier_X" + std::to_string(factor); }

// The higher the tier, the taller and the livelier its flame.
Clip Flicker(Node& flame, int factor) {
  // Factor 1 gives height 0.91 and a period of 1.15; factor 5 gives 1.11 and 0.55. The period
  // stays above zero only up to factor 8, so a larger one needs another formula.
  const float height = 0.86f + 0.05f * static_cast<float>(factor);
  const float period = 1.3f - 0.15f * static_cast<float>(factor);
  // The first and last keys are equal, so the loop has no visible jump.
  return Clip(period)
      .ScaleXY(flame,
               {{0, {1, height}}, {period / 2, {0.93f, height + 0.1f}}, {period, {1, height}}})
      .Rotation(flame, {{0, -2}, {period / 2, 2}, {period, -2}})
      .Loop();
}

}  // namespace

void MultiplierHomeManager::Build() {
  _button = Placed(Add<kit::Pressable>(),
                   {.name = "TierButton", .width = 130, .height = 130, .active = false});
  // The pivot at the bottom keeps the foot of the flame in place while Flicker stretches it.
  _flameImage = kit::Picture(_button->Face(), {}, {.at = {0, -62}, .pivot = Anchor::Bottom});
  _btnImage = kit::Picture(_button->Face(), {});
  _button->OnClick([this] { OnButtonClicked(); });
  _handSpot = kit::Group(*this, {.name = "TierHandSpot", .at = kHandSpot});
  _animation = Make<Animator>();
  for (const int factor : kShownFactors) {
    _animation->Define(StateOf(factor), Flicker(*_flameImage, factor));
  }
}

void MultiplierHomeManager::OnCreate() {
  auto& hub = Get<DataManager>();
  Find<HomeInteractorsOnboardingManager>()->CardsTypeOnboarding.Subscribe(
      *this, &MultiplierHomeManager::SetOnboarding);
  hub.OnCardTypeUpdate.Subscribe(*this, &MultiplierHomeManager::SetMultiplierValue);
  // The subscription reports later changes, so the tier already selected is applied by hand.
  SetMultiplierValue(hub.UserData().currentCardId);
}

bool MultiplierHomeManager::IsAvailable() const {
  const ProgressionManager& progression = *Get<DataManager>().progressionManager;
  return progression.IsFeatureUnlocked(FEATURES::SILVER_CARD) &&
         progression.IsOnBoardingComplete(FEATURES::SILVER_CARD);
}

void MultiplierHomeManager::ToggleState(bool isOn) {
  if (isOn == _button->IsActiveSelf()) return;
  if (isOn && IsAvailable()) kit::PopIn(*_button);
  // The hand of an onboarding waits for this button, whatever the deck is doing.
  if (!isOn && !_onboardingHandAnim) _button->SetActive(false);
}

void MultiplierHomeManager::SetMultiplierValue(int tier) {
  const bool isKnown = tier >= kRegularTier && tier <= kDiamondTier;
  // An unknown tier shows factor 1. The table needs an entry for each tier up to kDiamondTier, or
  // this index runs past its end.
  const int factor = kShownFactors[isKnown ? tier - kRegularTier : 0];
  _btnImage->SetSprite("cards/tier_button_" + std::to_string(factor));
  _flameImage->SetSprite("cards/flame_" + std::to_string(factor));
  _animation->Play(StateOf(factor));
}

// While a tier is being introduced but no hand is shown yet, a tap does nothing.
void MultiplierHomeManager::OnButtonClicked() {
  if (_onboardingTier == 0) {
    Find<HomeManager>()->OpenHomePopup(WinsMultiplierPopupManager::kSceneName);
  } else if (_onboardingHandAnim) {
    // The exchange empties the field as the hand is destroyed, so a second tap opens no second
    // popup and ToggleState can hide the button again.
    Find<MainSceneManager>()->DestroyHandAnim(std::exchange(_onboardingHandAnim, {}));
    OpenPopupForOnboarding();
  }
}

Task<> MultiplierHomeManager::SetOnboarding(int onboardingIndex) {
  // Set before the wait, so that taps during the 1.8 seconds don't open the ordinary popup.
  _onboardingTier = kRegularTier + onboardingIndex;
  co_await WaitMs(CARD_MIX_ANIMATION_DELAY_MILLI);
  if (_onboardingTier == kSilverTier) {
    // Called directly because ToggleState shows nothing as long as IsAvailable is false.
    if (!_button->IsActiveSelf()) kit::PopIn(*_button);
    _onboardingHandAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
        *_handSpot, HomeMainPopupType::DailyChallenge, kHandDelay);
  } else {
    Find<HomeManager>()->ManualLock("Multiplier OpenPopupForOnboarding", /*locked=*/false);
    OpenPopupForOnboarding();
  }
}

void MultiplierHomeManager::OpenPopupForOnboarding() {
  Find<HomeManager>()->IsHomePopupsOpen = true;
  // The tier is selected before the popup is shown, since the popup's Build reads the current card
  // to choose its first selection.
  Get<DataManager>().SetCurrentCardType(static_cast<CARD_TYPE>(_onboardingTier));
  Find<MainSceneManager>()->popupsManager->ShowInnerPopup(
      WinsMultiplierPopupManager::kSceneName, {this, [this] { OnPopupOnboardingOpened(); }});
}

void MultiplierHomeManager::OnPopupOnboardingOpened() {
  // The tier has to be read before the next line clears it, which makes taps open the ordinary
  // popup again.
  Find<WinsMultiplierPopupManager>()->SetOnBoarding(_onboardingTier == kSilverTier);
  _onboardingTier = 0;
}

}  // namespace mm
