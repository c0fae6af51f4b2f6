/*
 * Fills the widgets of the success screen and rolls its amounts up. A bonus widget gets all its
 * children when its data is set, while an event tile builds its icon and text first and only
 * changes them later. Amounts on the tiles and in the roll-up pass through ShowRewardAmount, so
 * they look the same.
 */
#include "hosting/success/reward_widgets.h"

#include <cmath>

#include "core/content/asset_downloader.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

// The counted value moves on 50 times a second at most, whatever the frame rate.
constexpr float kCountTickSeconds = 0.02f;
// A smaller difference is not counted through.
constexpr int kLeastCountedDifference = 6;

}  // namespace

// Adds new children on each call and removes none, so a widget is meant to be filled once.
void EndOfLevelBonusRewardController::SetRewardData(const BonusRewardActionVisualData& look,
                                                    int multiplier) {
  kit::Glow(*this, look.BgColors.second.WithAlpha(0.7f), {.width = 460});
  kit::Rays(*this, look.BgColors.first.WithAlpha(0.6f), {.width = 440});
  kit::Picture(*this, look.Bg);
  kit::Picture(*this, look.Headline, {.at = {0, 70}});
  kit::Picture(*this, look.Reward, {.at = {-62, -24}, .width = 110, .height = 124});
  kit::Label(*this, "x" + std::to_string(multiplier), kit::TitleText(84),
             {.name = "BonusFactor", .at = {58, -24}, .width = 130});
}

void EndOfLevelEventRewardController::Build() {
  SetSprite("level_end/reward_tile");
  SetSize(kSize);
  _rewardContainer = kit::Picture(*this, "", {.at = {0, 44}, .width = 160, .height = 160});
  kit::Sparkles(*this, {.at = {0, 44}, .width = 220, .height = 180});
  _amountText = kit::Label(*this, "", kit::TitleText(62), {.at = {0, -82}, .width = kSize.x - 70});
}

void EndOfLevelEventRewardController::SetIcon(Sprite icon) {
  _rewardContainer->SetSprite(std::move(icon));
}

void EndOfLevelEventRewardController::SetRewardData(int amount, const std::string& rewardIconPath) {
  const Sprite downloaded = Get<AssetDownloader>().GetAssetFromResources(rewardIconPath, true);
  // An icon that comes back empty is replaced by the trophy.
  SetIcon(downloaded.empty() ? "icons/trophy" : downloaded);
  ShowRewardAmount(*_amountText, amount);
  // A single point has no number, nor the band that would hold one.
  const bool showsAmount = amount > 1;
  _amountText->SetActive(showsAmount);
  if (!showsAmount) {
    SetSprite("level_end/reward_tile_plain");
    // With no number below it, the icon moves from 44 towards the middle of the tile.
    _rewardContainer->SetY(10);
  }
}

void ShowRewardAmount(Text& text, int amount) { text.SetText("+" + WithThousands(amount)); }

// The duration is in seconds. From 0 to 100 in 1 second there are 50 ticks of 2, so 2 is written
// first, then 4. A difference below 6 makes the step the whole difference, so the target is
// reached on the first pass; a zero or negative one skips the loop.
Task<> AmountAccumulationAnimation(Text& amountText, int originAmount, int targetAmount,
                                   float animationDuration, CancellationSource cancellation) {
  const auto difference = static_cast<float>(targetAmount - originAmount);
  const float step = difference < kLeastCountedDifference
                         ? difference
                         : difference / (animationDuration / kCountTickSeconds);
  // Ticks are taken from the clock and not counted per frame, so a slow frame skips values and the
  // roll still ends on time.
  const double start = amountText.Time().now;
  while (difference > 0) {
    const double ticks = 1 + std::floor((amountText.Time().now - start) / kCountTickSeconds);
    const double shown = originAmount + step * ticks;
    if (shown >= targetAmount) break;
    ShowRewardAmount(amountText, static_cast<int>(std::nearbyint(shown)));
    co_await WaitFrames(1, cancellation);
  }
  // Writes the exact target, which the rounded steps need not hit.
  ShowRewardAmount(amountText, targetAmount);
}

}  // namespace mm
