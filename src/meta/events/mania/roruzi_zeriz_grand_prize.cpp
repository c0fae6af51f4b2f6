/*
 * Draws the last step of the ladder in two states: Build makes a white panel with its bar hidden,
 * and SetRewardData fills in the prize, then lights the panel and shows the bar if the current
 * step has reached it. Nothing here turns the light off again, so a rebuilt ladder needs a new
 * object.
 */
#include "meta/events/mania/roruzi_zeriz_grand_prize.h"

#include <algorithm>
#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "meta/events/mania/mania_reward_art.h"
#include "platform/strings.h"

namespace mm {
namespace {

// Where the prize stands, from the panel's left edge.
constexpr Vec2 kPrizeSpot{250, -10};

}  // namespace

void RoruziZerizGrandPrize::Build() {
  SetSize({1000, kHeight});
  panel = kit::Panel(*this, kit::Surface::White, {.width = 960, .height = kHeight - 20});
  kit::TagPill(*panel, "Grand Prize",
               {.anchor = Anchor::Top, .at = {0, 10}, .width = 320, .height = 64});
  mainImage = kit::Picture(*panel, "icons/gift",
                           {.anchor = Anchor::Left, .at = kPrizeSpot, .width = 210, .height = 210});
  amount = kit::Label(*panel, "", kit::InkText(56),
                      {.anchor = Anchor::Left, .at = {600, 20}, .width = 440});
  progressBar = Placed(
      panel->Add<kit::ProgressBar>(kit::Gold),
      {.anchor = Anchor::Left, .at = {600, -60}, .width = 500, .height = 50, .active = false});
  progress = progressBar->Caption();
}

void RoruziZerizGrandPrize::SetRewardData(const Reward& reward, int tournamentId, int rewardId) {
  const DataManager& hub = Get<DataManager>();
  amount->SetText(WithThousands(reward.rewardAmount));
  if (const Sprite art = ManiaRewardArt(*this, reward); !art.empty()) mainImage->SetSprite(art);
  const std::optional<Reward> step = hub.GetCurrentReward(tournamentId);
  // Short of the prize, or with no current reward, the panel stays white and the bar hidden: for a
  // prize at place 10, a current place of 9 stops here and 10 goes on.
  if (!step || step->place < reward.place) return;
  panel->SetSprite(kit::SlabSprite(kit::Gold));
  // Behind the prize rather than over it, so that the prize keeps its own colours.
  kit::Glow(*panel, kit::Gold.top.WithAlpha(0.6f),
            {.anchor = Anchor::Left, .at = kPrizeSpot, .width = 300})
      .SetIndexInParent(mainImage->IndexInParent());
  const int max = hub.GetRewardMaxProgress(tournamentId, rewardId);
  const int done = hub.GetRewardCurrentProgress(tournamentId);
  progressBar->SetActive(true);
  // Capped at full, and 0 when max is 0, while the caption keeps the true count: 12 of 10 reads
  // 12/10.
  progressBar->FillTo(max > 0 ? std::min(1.f, static_cast<float>(done) / max) : 0, 0.8f);
  progressBar->SetCaption(std::to_string(done) + "/" + std::to_string(max));
}

}  // namespace mm
