/*
 * Fills a pack in two stages, guaranteed tiers first and rolled ones after, and promotes regulars
 * last, so that the promotion reaches both kinds.
 */
#include "cards/refill/pack_draw.h"

#include <algorithm>

#include "core/settings/card_tier.h"
#include "core/settings/pack.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr float kHighestRoll = 100;

}  // namespace

int TierForRoll(const Pack& pack, float roll) {
  const std::vector<DropRate>& rates = pack.drop_rates;
  if (rates.empty()) return kRegularTier;
  // Searches from the back, so the last entry whose value reaches the roll wins: with values 100,
  // 30 and 5, a roll of 20 takes the second. A roll above every value falls back to the first
  // entry.
  const auto rarest = std::find_if(rates.rbegin(), rates.rend(),
                                   [roll](const DropRate& rate) { return rate.value >= roll; });
  return rarest != rates.rend() ? rarest->card_id : rates.front().card_id;
}

std::vector<int> DrawPack(const Pack& pack, bool replaceRegulars, Random& random) {
  std::vector<int> tiers;
  for (const GuaranteedAmount& guaranteed : pack.guaranteed_amount) {
    tiers.insert(tiers.end(), std::max(guaranteed.value, 0), guaranteed.card_id);
  }
  // Guaranteed cards may already exceed the pack's amount; then nothing is rolled and none are
  // cut.
  while (std::ssize(tiers) < pack.amount) {
    tiers.push_back(TierForRoll(pack, random.Range(0.f, kHighestRoll)));
  }
  if (replaceRegulars) std::replace(tiers.begin(), tiers.end(), kRegularTier, kSilverTier);
  return tiers;
}

}  // namespace mm
