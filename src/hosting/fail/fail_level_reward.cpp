/*
 * Builds a tile with an icon and an amount for one reward of a level. Stars and disco balls show
 * the same Amount() of the reward, and the disco tile alone may carry a multiplier badge.
 */
#include "hosting/fail/fail_level_reward.h"

#include "core/data/data_mode_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kTileSize{230, 260};

}  // namespace

void FaiLevelReward::Build() {
  const bool isDisco = _type == Types::DISCO;
  const bool isVip = Get<DataModeManager>().GetCurrentMode() == PlatformMode::VIP;
  const Sprite starIcon = isVip ? "icons/dice" : "icons/star";

  SetSize(kTileSize);
  kit::Panel(*this, kit::Surface::White, {.width = kTileSize.x, .height = kTileSize.y});
  kit::Picture(*this, isDisco ? "icons/disco_ball" : starIcon,
               {.at = {0, 38}, .width = 140, .height = 140});
  kit::Label(
      *this, std::to_string(_reward.Amount()), kit::InkText(68),
      {.name = isDisco ? "DiscoBallsAtStake" : "StarsAtStake", .at = {0, -72}, .width = 200});
  if (isDisco) SetMultiplierImage();
}

void FaiLevelReward::SetMultiplierImage() {
  // Both factors multiply: a card factor of 2 with a timer multiplier of 2 looks for
  // "XFactors/X4". A product of 1 changes nothing and gets no badge.
  const int multiplier = _reward.cardFactor * _reward.timerMultiplier;
  const Sprite badge = "XFactors/X" + std::to_string(multiplier);
  // The settings may give a card a factor for which no badge is drawn.
  if (multiplier < 2 || !Pictures().Exists(badge)) return;
  kit::Picture(*this, badge,
               {.name = "MultiplierBadge", .at = {82, 104}, .width = 104, .rotation = -10});
}

}  // namespace mm
