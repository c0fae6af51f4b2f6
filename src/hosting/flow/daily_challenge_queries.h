#pragma once

namespace mm {

class DailyChallenge;
class Object;

// Today's challenge while it is unlocked and under way; else null.
const DailyChallenge* OngoingDailyChallenge(const Object& context);
// Whether a won level has counted toward a challenge: one under way, or won and not yet claimed.
bool HasDailyChallengeReward(const Object& context);

}  // namespace mm
