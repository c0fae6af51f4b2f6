/*
 * Builds a button per tier and moves the highlight between them. A tap on an open tier goes
 * through Select and raises TierPicked with the result, while a direct call to Select only returns
 * it.
 */
#include "cards/tier_picker/wins_multiplier_cards_button_group.h"

#include <algorithm>

#include "cards/tier_picker/wins_multiplier_card_button.h"
#include "core/settings/card_tier.h"
#include "home/audio/sfx_manager.h"

namespace mm {

WinsMultiplierCardsButtonGroup::WinsMultiplierCardsButtonGroup() : Row({.spacing = 14}) {}

void WinsMultiplierCardsButtonGroup::Build() {
  for (int type = kRegularTier; type <= kDiamondTier; ++type) {
    auto& button = Add<WinsMultiplierCardButton>(type);
    button.OnClick([this, &button] { OnCardClicked(button); });
    // REGULAR is added first, and Select relies on that when it falls back to the front button.
    _cardButtons.push_back(button);
  }
}

void WinsMultiplierCardsButtonGroup::OnCardClicked(WinsMultiplierCardButton& button) {
  Get<SFXManager>().PlayGenericTap();
  if (button.IsLocked()) return button.PlayLocked();
  TierPicked.Raise(Select(button.Type()));
}

int WinsMultiplierCardsButtonGroup::Select(int type) {
  const auto open = std::ranges::find_if(_cardButtons, [type](const auto& button) {
    return button->Type() == type && !button->IsLocked();
  });
  WinsMultiplierCardButton& selected = open != _cardButtons.end() ? **open : *_cardButtons.front();
  // All are reset before one is highlighted; the other way round, the reset would undo the new
  // highlight.
  ResetTabs();
  selected.SetBackgroundPressed();
  return selected.Type();
}

void WinsMultiplierCardsButtonGroup::ResetTabs() {
  for (const auto& button : _cardButtons)
    button->ResetBackground();
}

}  // namespace mm
