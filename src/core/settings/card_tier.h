#pragma once

#include <string>

#include "core/settings/consts.h"

namespace mm {

// Tiers are stored, sent and stepped through as plain numbers.
inline constexpr int kRegularTier = static_cast<int>(CARD_TYPE::REGULAR);
inline constexpr int kSilverTier = static_cast<int>(CARD_TYPE::SILVER);
inline constexpr int kDiamondTier = static_cast<int>(CARD_TYPE::DIAMOND);

// The feature that opens a tier above REGULAR.
constexpr FEATURES FeatureOfTier(int tier) {
  return static_cast<FEATURES>(static_cast<int>(FEATURES::SILVER_CARD) + tier - kSilverTier);
}

constexpr bool IsTierFeature(FEATURES feature) {
  return feature >= FEATURES::SILVER_CARD && feature <= FEATURES::DIAMOND_CARD;
}

constexpr int TierOfFeature(FEATURES feature) {
  return kSilverTier + static_cast<int>(feature) - static_cast<int>(FEATURES::SILVER_CARD);
}

// The small picture of a card of that tier, as it flies into the deck.
inline std::string TierCardSprite(int tier) {
  return "RoruziZeriz/cards/card_" + std::to_string(tier - kRegularTier);
}

}  // namespace mm
