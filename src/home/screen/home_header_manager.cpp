#include "home/screen/home_header_manager.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/daily_challenge_manager.h"

namespace mm {
namespace {

// From the middle of the header's top edge, on the icons of the top bar's panels.
constexpr Vec2 kCashIcon{-262, -82};
constexpr Vec2 kStarIcon{112, -82};
constexpr Vec2 kDiamondIcon{112, -82};
// The player's badge, whose ring the disco balls fill. Each layout of the header has its own spot,
// so that the row of a running daily challenge may move it.
constexpr Vec2 kDiscoballNoDc{-422, -112};
constexpr Vec2 kDiscoballWithDc{-422, -112};

}  // namespace

void HomeHeaderManager::Build() {
  StretchWidth();
  _cashAnimationTarget =
      kit::Group(*this, {.name = "CashAnimationTarget", .anchor = Anchor::Top, .at = kCashIcon});
  _starAnimationTarget =
      kit::Group(*this, {.name = "StarAnimationTarget", .anchor = Anchor::Top, .at = kStarIcon});
  _diamondAnimationTarget = kit::Group(
      *this, {.name = "DiamondAnimationTarget", .anchor = Anchor::Top, .at = kDiamondIcon});
  _discoballAnimTargetNoDc = kit::Group(
      *this, {.name = "DiscoballTargetNoDc", .anchor = Anchor::Top, .at = kDiscoballNoDc});
  _discoballAnimTargetWithDc = kit::Group(
      *this, {.name = "DiscoballTargetWithDc", .anchor = Anchor::Top, .at = kDiscoballWithDc});
}

void HomeHeaderManager::OnCreate() {
  _selectedDiscoballAnim =
      IsDailyChallengeOngoing() ? _discoballAnimTargetWithDc : _discoballAnimTargetNoDc;
}

bool HomeHeaderManager::IsDailyChallengeOngoing() const {
  const auto& hub = Get<DataManager>();
  return hub.IsFeatureUnlocked(FEATURES::DAILY_CHALLENGE) && hub.dailyChallengeManager &&
         hub.dailyChallengeManager->GetCurrentDailyChallenge().GetStatus() ==
             DAILY_CHALLENGE_STATUS::ONGOING;
}

}  // namespace mm
