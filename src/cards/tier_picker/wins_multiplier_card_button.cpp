/*
 * Draws one tier card and animates it between resting, selected and refused. Build works out the
 * lock once, so a tier that unlocks later needs a new button. The public methods only fire
 * animator triggers; which card is highlighted is decided by the group that owns the buttons.
 */
#include "cards/tier_picker/wins_multiplier_card_button.h"

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "core/settings/card.h"
#include "core/settings/card_tier.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kLargestShownAmount = 99;
constexpr float kAmountFontSize = 44;
constexpr float kSelectedScale = 1.14f;
constexpr float kRestingScale = 0.94f;
// Still 30 units at the resting scale: under the lock, the level alone fills the card's width.
constexpr float kUnlockFontSize = 46;
constexpr Vec2 kUnlockBox{184, 70};

}  // namespace

void WinsMultiplierCardButton::Build() {
  auto& hub = Get<DataManager>();
  // A tier without a card gets a default Card, so the button is still built.
  const Card card = hub.GetCardByType(_type).value_or(Card());
  _isLocked = _type != kRegularTier && !hub.IsFeatureUnlocked(FeatureOfTier(_type));
  SetName("Tier" + std::to_string(_type));
  SetSize({196, 350});
  // The group plays the tap sound in OnCardClicked.
  SetClickSound({});
  // Scale, shake and glow act on this group, while the name label sits on the face and stays
  // still.
  _card = kit::Group(Face(), {.at = {0, 30}});
  _highlight = kit::Picture(*_card, "cards/card_glow", {.width = 280});
  _highlight->SetColor(kit::Gold.bottom);
  _cardImage = kit::Picture(*_card, TierCardSprite(_type), {.width = 184});
  kit::Label(Face(), card.name, kit::InkText(38), {.at = {0, -144}, .width = 196});
  if (_isLocked) SetLockedState();
  SetAmount(card.amount);
  DefineClips();
  // Puts the card in its resting pose, which needs the clips that DefineClips has just made.
  ResetBackground();
}

void WinsMultiplierCardButton::SetAmount(int cardsAmount) {
  if (cardsAmount < 1 || _type == kRegularTier) return;
  // 99 is written as it is, 100 becomes "99+".
  const bool overflows = cardsAmount > kLargestShownAmount;
  auto& circle = kit::Picture(*_card, "cards/count_one_digit", {.at = {70, 110}, .width = 78});
  kit::Label(circle, overflows ? "99+" : std::to_string(cardsAmount),
             kit::TitleText(kAmountFontSize), {.name = "TierAmount", .at = {0, 3}, .width = 66});
}

void WinsMultiplierCardButton::SetLockedState() {
  _cardImage->SetSprite("cards/tier_card_locked");
  kit::Picture(*_card, "icons/lock", {.at = {0, 40}, .width = 84});
  const auto row = Get<DataManager>().progressionManager->GetLevelByFeatureId(FeatureOfTier(_type));
  // If no level opens the feature, the card shows the lock alone.
  if (!row) return;
  kit::Label(*_card, "Level " + std::to_string(row->level), kit::TitleText(kUnlockFontSize),
             {.at = {0, -58}, .width = kUnlockBox.x, .height = kUnlockBox.y});
}

void WinsMultiplierCardButton::DefineClips() {
  // Each clip is built on these keys, so whatever the previous clip left behind is put back: a
  // card that was selected at 1.14 returns to 0.94, upright and without its glow.
  const auto resting = [this](float length) {
    return Clip(length)
        .Scale(*_card, {{0, kRestingScale}})
        .Rotation(*_card, {{0, 0}})
        .Alpha(*_highlight, {{0, 0}});
  };
  _cardAnimator = Make<Animator>();
  _cardAnimator->Define("unctive", resting(0.1f));
  _cardAnimator->Define("locked", resting(0.4f).Rotation(*_card, kit::ShakeKeys(0, 0.4f, 8)));
  _cardAnimator->Define(
      "active", resting(0.25f)
                    .Scale(*_card, {{0, kRestingScale}, {0.25f, kSelectedScale, Ease::OutBack}})
                    .Alpha(*_highlight, kit::FadeInKeys()));
}

void WinsMultiplierCardButton::SetBackgroundPressed() { _cardAnimator->SetTrigger("active"); }

void WinsMultiplierCardButton::ResetBackground() { _cardAnimator->SetTrigger("unctive"); }

void WinsMultiplierCardButton::PlayLocked() { _cardAnimator->SetTrigger("locked"); }

}  // namespace mm
