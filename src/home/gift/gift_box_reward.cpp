/*
 * Draws one reward as a glow, a picture and a number below it; the two typed setters choose a
 * sprite path and turn the number into text, then meet in SetData, which needs the nodes that
 * Build makes.
 */
#include "home/gift/gift_box_reward.h"

#include "core/settings/gift_box.h"
#include "kit/kit.h"

namespace mm {

void GiftBoxReward::Build() {
  SetSize({200, 200});
  kit::Glow(*this, kWhite.WithAlpha(0.55f), {.width = 330});
  _itemImage = kit::Picture(*this, {}, {.width = 190, .height = 190});
  _amount = kit::Label(*this, "", kit::TitleText(60), {.at = {0, -108}});
}

void GiftBoxReward::SetBoosterRewardData(const BoosterReward& reward) {
  SetData("boosters_icons/booster_no_bg_" + std::to_string(reward.booster_id),
          std::to_string(reward.value));
}

void GiftBoxReward::SetCashRewardData(int val) {
  SetData("Balances/cash_balance_icon", std::to_string(val));
}

void GiftBoxReward::SetData(Sprite picture, std::string amount) {
  _itemImage->SetSprite(std::move(picture));
  _amount->SetText(std::move(amount));
}

}  // namespace mm
