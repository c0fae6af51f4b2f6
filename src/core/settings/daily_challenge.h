#pragma once

#include <vector>

#include "core/settings/consts.h"
#include "core/settings/daily_challenge_reward.h"

namespace mm {

struct DailyChallengeDto {
  int status = DAILY_CHALLENGE_STATUS::READY;
  int challengeID = 0;
  int totalLevels = 0;
  int levelsWon = 0;
  int totalDuration = 0;
  // Levels ended, less the losses taken back by a play-on: the index of the next game.
  int levelsPlayed = 0;
  bool claimedReward = false;
  // The fail view has been shown.
  bool lostChallenge = false;
  bool hasRevived = false;
  DateTime endDate;
  DateTime startDate;
  std::vector<int> selectedGames;
  std::vector<DailyChallengeReward> dailyReward;

  void Fields(JsonFields& f) {
    f("status", status);
    f("challenge_id", challengeID);
    f("total_levels", totalLevels);
    f("levels_won", levelsWon);
    f("total_duration", totalDuration);
    f("levels_played", levelsPlayed);
    f("claimed_reward", claimedReward);
    f("lost_challenge", lostChallenge);
    f("has_revived", hasRevived);
    f("end_date", endDate);
    f("start_date", startDate);
    f("selected_games", selectedGames);
    f("daily_reward", dailyReward);
  }
};

// Today's challenge: a few levels to win before a deadline.
class DailyChallenge {
 public:
  // Becomes the next challenge, ready to start.
  void SetData(int totalDuration, int totalLevels, std::vector<int> selectedGames,
               std::vector<DailyChallengeReward> dailyReward, DateTime now);
  bool IsActiveToday(DateTime now) const;
  void StartDailyChallenge(DateTime now);
  // In seconds; negative once the deadline has passed.
  float GetDurationLeft(DateTime now) const;
  void RestartChallenge();
  void IncrementOnLevelWin();
  void IncrementOnLevelLose() { ++_state.levelsPlayed; }
  void PlayOnLastLevel();
  void TimeIsOver() { _state.status = DAILY_CHALLENGE_STATUS::FAIL; }
  // Fails a challenge whose deadline passed while the app was closed, and says whether it did.
  bool UpdateChallengeOnLoad(DateTime now);
  void SetFirstDailyChallenge() { _state.challengeID = 1; }
  void SetClaimedReward(bool claimed) { _state.claimedReward = claimed; }
  void SetLostChallenge(bool lost) { _state.lostChallenge = lost; }

  int GetChallengeID() const { return _state.challengeID; }
  int GetStatus() const { return _state.status; }
  int GetTotalLevels() const { return _state.totalLevels; }
  int GetLevelsWonCount() const { return _state.levelsWon; }
  int GetTotalDuration() const { return _state.totalDuration; }
  const std::vector<DailyChallengeReward>& GetDailyRewards() const { return _state.dailyReward; }
  const std::vector<int>& GetSelectedGames() const { return _state.selectedGames; }
  int GetLevelsPlayedCount() const { return _state.levelsPlayed; }
  DateTime GetEndDate() const { return _state.endDate; }
  DateTime GetStartDate() const { return _state.startDate; }
  bool GetIsClaimedReward() const { return _state.claimedReward; }
  bool GetIsLostChallenge() const { return _state.lostChallenge; }

  static DailyChallenge DtoToDailyChallenge(const DailyChallengeDto& dto);
  static DailyChallengeDto DailyChallengeToDto(const DailyChallenge& challenge) {
    return challenge._state;
  }

 private:
  DailyChallengeDto _state;
};

}  // namespace mm
