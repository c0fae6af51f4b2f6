#pragma once

#include <optional>
#include <vector>

#include "core/data/data_storage.h"
#include "core/data/i_todays_challenge.h"
#include "meta/daily_challenge/daily_challenge_streak.h"

namespace mm {

class CountDownTimer;
class IWexaAnalytics;

using DailyChallengeStorage = IDataStorage<DailyChallengeDto>;
using WeeklyStreakStorage = IDataStorage<WeeklyStreakDto>;

// Owns today's challenge and the weekly streak: it counts the levels played, decides win and fail,
// pays the rewards and turns the day. Destroying it ends all of that.
class DailyChallengeManager : public ITodaysChallenge {
 public:
  static constexpr const char* kChallengeKey = "current_daily_challenge";
  static constexpr const char* kStreakKey = "current_weekly_streak";

  DailyChallengeManager(std::vector<int> dailyChallengeFixedTimes, IWexaAnalytics& analytics)
      : _fixedChallengeTimes(std::move(dailyChallengeFixedTimes)), _eventsManager(analytics) {}

  const DailyChallenge& GetCurrentDailyChallenge() const override { return _currentDailyChallenge; }
  const DailyChallengeStreak& GetCurrentWeeklyStreak() const { return _currentWeeklyStreak; }
  // To the deadline, and to the next midnight.
  CountDownTimer& GetDailyChallengeTimer() const { return *_currentChallengeTimer; }
  CountDownTimer& GetNextChallengeTimer() const { return *_nextChallengeTimer; }

  void StartNewDailyChallenge();
  // Charges the first revive cost; the caller checks that the player can pay.
  void RestartNewDailyChallenge();
  // Each pays once, and only what has been won.
  void SetClaimedChallengeReward();
  void SetClaimedStreakReward();
  // Pays the streak reward if today ends a won week.
  void CheckForStreakFinish();
  void SetLostChallenge();
  void SendNewDailyChallengeEvent();
  // From here on a play-on no longer takes a lost level back.
  void UnsubscribeToGameLevelPlayOn();

  // Stores a restored account's records in place of this device's.
  void LoadFeatureForNextSession(const DailyChallengeDto& challenge, const WeeklyStreakDto& streak);

  void BackdoorToNewDC();
  void BackdoorToLastDayOfWeek();
  void BackdoorToNewStreakRewards();

 private:
  void OnCreate() override;
  // Says whether the stored challenge ran out while the app was closed.
  bool LoadChallenge();
  void LoadStreak();
  void CreateNewDailyChallenge(int dayIndex);
  int GetChallengeAdditionTime(int dayIndex) const;
  void UpdateCurrentWeeklyStreak();

  void StartChallengeTimer();
  void StartMidnightTimer();
  void SubscribeToGameStateChange();
  void UnsubscribeToGameStateChange();
  void OnGameLevelEnd(bool isSuccessful);
  void onGameLevelPlayOn(int playId);
  void UpdateLevelWin();
  void OnDailyChallengeTimeOver();
  void OnCurrentDayEnded();
  void BeginNewDay();

  void AddRewardsToUser(const std::vector<DailyChallengeReward>& rewards);
  void SendTransaction(TRANSACTION_TYPE type, CURRENCY_TYPE currency, int amount, bool sendNow);
  void SendChallengeEvent(bool newChallenge, bool sendNow);
  void RaiseStateChanged();
  bool HasStatus(int status) const { return _currentDailyChallenge.GetStatus() == status; }
  void Save() const;

  std::vector<int> _fixedChallengeTimes;
  IWexaAnalytics& _eventsManager;
  DailyChallengeStorage _dailyChallengeStorage{*this, kChallengeKey};
  WeeklyStreakStorage _weeklyStreakStorage{*this, kStreakKey};
  DailyChallenge _currentDailyChallenge;
  DailyChallengeStreak _currentWeeklyStreak;
  Ref<CountDownTimer> _currentChallengeTimer;
  Ref<CountDownTimer> _nextChallengeTimer;
  // The day whose end the midnight countdown waits for.
  DateTime _countedDay;
  bool _isInGameLevel = false;
  // Midnight passed during the challenge, so the day turns when the challenge is settled.
  bool _isCurrentDayEnded = false;
  // Of the last level started in this challenge.
  std::optional<int> _playId;
};

}  // namespace mm
