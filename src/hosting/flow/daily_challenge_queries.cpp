/*
 * Answers two questions about the current daily challenge through one lookup, which yields null
 * when the manager is absent, the feature is locked or the status differs.
 */
#include "hosting/flow/daily_challenge_queries.h"

#include "core/data/data_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"

namespace mm {
namespace {

const DailyChallenge* ChallengeWithStatus(const Object& context, int status) {
  auto& hub = context.Get<DataManager>();
  if (!hub.dailyChallengeManager || !hub.IsFeatureUnlocked(FEATURES::DAILY_CHALLENGE)) {
    return nullptr;
  }
  const DailyChallenge& challenge = hub.dailyChallengeManager->GetCurrentDailyChallenge();
  return challenge.GetStatus() == status ? &challenge : nullptr;
}

}  // namespace

const DailyChallenge* OngoingDailyChallenge(const Object& context) {
  return ChallengeWithStatus(context, DAILY_CHALLENGE_STATUS::ONGOING);
}

bool HasDailyChallengeReward(const Object& context) {
  // The lookup matches one status exactly, so a challenge under way gives null here and needs the
  // second lookup below.
  const DailyChallenge* won = ChallengeWithStatus(context, DAILY_CHALLENGE_STATUS::WIN);
  return OngoingDailyChallenge(context) || (won && !won->GetIsClaimedReward());
}

}  // namespace mm
