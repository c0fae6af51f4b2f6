/*
 * Moves a daily challenge from READY through ONGOING to WIN or FAIL, with callers passing in the
 * current time. The state is the stored record itself, so saving and loading are plain copies.
 */
#include "core/settings/daily_challenge.h"

#include <algorithm>

#include "platform/saturation.h"

namespace mm {

using namespace DAILY_CHALLENGE_STATUS;

void DailyChallenge::SetData(int totalDuration, int totalLevels, std::vector<int> selectedGames,
                             std::vector<DailyChallengeReward> dailyReward, DateTime now) {
  // Fields not named here return to their defaults, so status is READY and the counts are zero.
  // The old id is read before the assignment: 7 becomes 8, and -3 becomes 1.
  _state = {.challengeID = SaturatedSum(std::max(_state.challengeID, 0), 1),
            .totalLevels = totalLevels,
            .totalDuration = totalDuration,
            .endDate = _state.endDate,
            .startDate = now.Date(),
            .selectedGames = std::move(selectedGames),
            .dailyReward = std::move(dailyReward)};
}

bool DailyChallenge::IsActiveToday(DateTime now) const {
  return _state.startDate.Date() == now.Date();
}

void DailyChallenge::StartDailyChallenge(DateTime now) {
  // Starting again while ONGOING keeps the deadline; only READY, as after a restart, gets a new
  // one.
  if (_state.status == READY) _state.endDate = now.AddSeconds(_state.totalDuration);
  _state.startDate = now.Date();
  _state.status = ONGOING;
}

float DailyChallenge::GetDurationLeft(DateTime now) const {
  return static_cast<float>(_state.endDate - now);
}

void DailyChallenge::RestartChallenge() {
  _state.lostChallenge = false;
  _state.levelsPlayed = 0;
  _state.levelsWon = 0;
  _state.hasRevived = true;
  _state.status = READY;
}

void DailyChallenge::IncrementOnLevelWin() {
  ++_state.levelsWon;
  ++_state.levelsPlayed;
  if (_state.levelsWon >= _state.totalLevels) _state.status = WIN;
}

void DailyChallenge::PlayOnLastLevel() {
  // Takes back one counted loss, so the same game index comes up again.
  --_state.levelsPlayed;
  if (_state.status == FAIL) _state.status = ONGOING;
}

bool DailyChallenge::UpdateChallengeOnLoad(DateTime now) {
  // Exactly zero seconds left already counts as expired.
  if (_state.status != ONGOING || GetDurationLeft(now) > 0) return false;
  TimeIsOver();
  return true;
}

DailyChallenge DailyChallenge::DtoToDailyChallenge(const DailyChallengeDto& dto) {
  DailyChallenge challenge;
  challenge._state = dto;
  return challenge;
}

}  // namespace mm
