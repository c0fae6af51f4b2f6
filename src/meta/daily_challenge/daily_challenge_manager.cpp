/*
 * Runs the daily challenge and the weekly streak that depends on it. On creation both records are
 * loaded and brought up to date, then the midnight countdown starts, and the deadline countdown
 * too if a challenge is ongoing. Level events from `DataManager` advance the challenge; a win or a
 * missed deadline settles it, updates the streak and is announced to listeners. Two flags order
 * the overlaps: a deadline waits for the level being played, and a midnight does not replace an
 * ongoing challenge.
 */
#include "meta/daily_challenge/daily_challenge_manager.h"

#include <algorithm>
#include <cmath>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/settings/game_card.h"
#include "home/timers/count_down_timer.h"
#include "meta/daily_challenge/daily_challenge_pools.h"
#include "meta/daily_challenge/user_daily_challenge_dto.h"
#include "platform/clock.h"
#include "platform/saturation.h"

namespace mm {
namespace {

using namespace DAILY_CHALLENGE_STATUS;

// Halves go to the even neighbour.
int WholeSeconds(double seconds) { return SaturatedInt(std::nearbyint(seconds)); }

// A stored streak that fails this test is replaced by a new one in `LoadStreak`, so a day outside
// the week is never taken over from storage.
bool IsUsable(const WeeklyStreakDto& streak) {
  return std::ssize(streak.streakDays) == DailyChallengeStreak::kDaysInWeek &&
         streak.currentDay >= 0 && streak.currentDay <= DailyChallengeStreak::kLastDay &&
         !streak.streakReward.empty();
}

}  // namespace

void DailyChallengeManager::OnCreate() {
  _currentChallengeTimer = Make<CountDownTimer>();
  _nextChallengeTimer = Make<CountDownTimer>();
  // The challenge must be loaded first, since `LoadStreak` reads its status and dates.
  const bool ranOutWhileClosed = LoadChallenge();
  LoadStreak();

  _currentChallengeTimer->OnTimesUp.Subscribe(*this,
                                              &DailyChallengeManager::OnDailyChallengeTimeOver);
  _nextChallengeTimer->OnTimesUp.Subscribe(*this, &DailyChallengeManager::OnCurrentDayEnded);
  // Unlike level start and end, this stays subscribed once the challenge is settled, because a
  // play-on can still take back the level that failed it.
  Get<DataManager>().HandlePlayOnLevel.Subscribe(*this, &DailyChallengeManager::onGameLevelPlayOn);
  StartMidnightTimer();
  if (HasStatus(ONGOING)) {
    RaiseStateChanged();
    SubscribeToGameStateChange();
    StartChallengeTimer();
  }
  if (ranOutWhileClosed) SendChallengeEvent(/*newChallenge=*/false, /*sendNow=*/true);
  Save();
}

bool DailyChallengeManager::LoadChallenge() {
  const auto stored = _dailyChallengeStorage.Load();
  // A record without a reward is treated like no record at all: the player gets a first challenge.
  if (!stored || stored->dailyReward.empty()) {
    CreateNewDailyChallenge(0);
    _currentDailyChallenge.SetFirstDailyChallenge();
    return false;
  }
  _currentDailyChallenge = DailyChallenge::DtoToDailyChallenge(*stored);
  return _currentDailyChallenge.UpdateChallengeOnLoad(Clock().Now());
}

void DailyChallengeManager::LoadStreak() {
  const auto stored = _weeklyStreakStorage.Load();
  if (stored && IsUsable(*stored)) {
    _currentWeeklyStreak = DailyChallengeStreak::DtoToWeeklyStreak(*stored);
  } else {
    _currentWeeklyStreak.SetData(DailyChallengeRewardsPool(*this).GetWeeklyStreakRewards(),
                                 Clock().Now());
  }
  if (!_currentDailyChallenge.IsActiveToday(Clock().Now())) {
    // The streak comes first: it needs the old challenge's status and start date, which the next
    // call overwrites.
    UpdateCurrentWeeklyStreak();
    CreateNewDailyChallenge(_currentWeeklyStreak.GetCurrentDay());
  } else if (HasStatus(FAIL)) {
    // For a challenge of today, its own status decides how the streak's day stands, whatever the
    // streak record says.
    _currentWeeklyStreak.SetStreakFail();
  } else if (HasStatus(WIN)) {
    _currentWeeklyStreak.SetStreakWin();
  } else {
    _currentWeeklyStreak.RestartDay();
  }
}

void DailyChallengeManager::CreateNewDailyChallenge(int dayIndex) {
  DailyChallengePool(*this).CreateNewDailyChallenge(
      _currentDailyChallenge, DailyChallengeRewardsPool(*this).GetDailyChallengeRewards(),
      GetChallengeAdditionTime(dayIndex));
  // A play-on of the last level must not reach into the new challenge.
  _playId.reset();
}

int DailyChallengeManager::GetChallengeAdditionTime(int dayIndex) const {
  if (_fixedChallengeTimes.empty()) return 0;
  // With the times {60, 90, 120}, index 1 gets 90 and an index past the end gets 120. The last day
  // of the week takes the final entry however long the list is.
  const bool hasOwnEntry =
      dayIndex < DailyChallengeStreak::kLastDay && dayIndex < std::ssize(_fixedChallengeTimes);
  return hasOwnEntry ? _fixedChallengeTimes[dayIndex] : _fixedChallengeTimes.back();
}

void DailyChallengeManager::UpdateCurrentWeeklyStreak() {
  // A challenge started on Monday and won carries the streak into Tuesday. If the next check comes
  // on Wednesday, the streak starts over. The calendar must already have turned when this runs.
  const bool wonYesterday =
      HasStatus(WIN) && _currentDailyChallenge.GetStartDate().Date() == Clock().Today().AddDays(-1);
  auto rewards = DailyChallengeRewardsPool(*this).GetWeeklyStreakRewards();
  if (wonYesterday) {
    _currentWeeklyStreak.UpdateStreakOnDayEnd(std::move(rewards));
  } else {
    _currentWeeklyStreak.SetData(std::move(rewards), Clock().Now());
  }
}

void DailyChallengeManager::StartNewDailyChallenge() {
  // Must come before the countdown, which is set from the time this gives the challenge.
  _currentDailyChallenge.StartDailyChallenge(Clock().Now());
  StartChallengeTimer();
  RaiseStateChanged();
  SubscribeToGameStateChange();
  Save();
  SendNewDailyChallengeEvent();
}

void DailyChallengeManager::SendNewDailyChallengeEvent() {
  SendChallengeEvent(/*newChallenge=*/true, /*sendNow=*/true);
}

void DailyChallengeManager::SetLostChallenge() {
  _currentDailyChallenge.SetLostChallenge(true);
  Save();
}

void DailyChallengeManager::StartChallengeTimer() {
  // With 0.4 s left the rounding gives 0, and an overdue deadline gives a negative number. Both
  // become one second, so the end still arrives through `OnTimesUp`.
  _currentChallengeTimer->StartTimer(
      std::max(1, WholeSeconds(_currentDailyChallenge.GetDurationLeft(Clock().Now()))));
}

void DailyChallengeManager::StartMidnightTimer() {
  // Kept so that `OnCurrentDayEnded` can tell whether the calendar has really moved on.
  _countedDay = Clock().Today();
  _nextChallengeTimer->StartTimer(
      std::max(1, WholeSeconds(_countedDay.AddDays(1) - Clock().Now())));
}

void DailyChallengeManager::SubscribeToGameStateChange() {
  // Clearing first keeps a repeated call from leaving two sets of handlers, which would count a
  // level twice.
  UnsubscribeToGameStateChange();
  DataManager& hub = Get<DataManager>();
  hub.HandleGameLevelStart.Subscribe(*this, [this](const GameCard& card) {
    _isInGameLevel = true;
    _playId = card.playID;
  });
  hub.HandleGameLevelEnd.Subscribe(
      *this, [this](bool isSuccessful, int, int, int, int, int) { OnGameLevelEnd(isSuccessful); });
}

void DailyChallengeManager::UnsubscribeToGameStateChange() {
  DataManager& hub = Get<DataManager>();
  hub.HandleGameLevelStart.Unsubscribe(*this);
  hub.HandleGameLevelEnd.Unsubscribe(*this);
}

void DailyChallengeManager::UnsubscribeToGameLevelPlayOn() {
  Get<DataManager>().HandlePlayOnLevel.Unsubscribe(*this);
}

void DailyChallengeManager::OnGameLevelEnd(bool isSuccessful) {
  // Must be cleared before the deadline check below, because `OnDailyChallengeTimeOver` does
  // nothing during a level.
  _isInGameLevel = false;
  if (isSuccessful) {
    // Counted before the deadline check, so a level that ends late can still win the challenge;
    // once won, it is no longer ongoing and the check leaves it alone.
    UpdateLevelWin();
  } else {
    _currentDailyChallenge.IncrementOnLevelLose();
  }
  // A deadline that passed during the level has waited for its end.
  if (_currentDailyChallenge.GetDurationLeft(Clock().Now()) <= 0) OnDailyChallengeTimeOver();
  Save();
  if (isSuccessful) SendChallengeEvent(/*newChallenge=*/false, /*sendNow=*/false);
}

void DailyChallengeManager::onGameLevelPlayOn(int playId) {
  // An empty `_playId` differs from every number, so a play-on is ignored until a level has
  // started in this challenge.
  if (playId != _playId) return;
  // Running out of time detached the level handlers; without them the end of the continued level
  // would go unheard.
  if (HasStatus(FAIL)) SubscribeToGameStateChange();
  _currentDailyChallenge.PlayOnLastLevel();
  // The level is running again, so it holds back the deadline again.
  _isInGameLevel = true;
}

void DailyChallengeManager::UpdateLevelWin() {
  _currentDailyChallenge.IncrementOnLevelWin();
  if (!HasStatus(WIN)) return;
  // From here on the win is final, and the deadline has nothing left to end.
  _currentChallengeTimer->StopTimer();
  // Updated before the announcement, so a listener that reads the streak finds today already won.
  _currentWeeklyStreak.SetStreakWin();
  Get<DataManager>().setWeeklyStreak(_currentWeeklyStreak.GetDayNumber());
  RaiseStateChanged();
  UnsubscribeToGameStateChange();
}

void DailyChallengeManager::OnDailyChallengeTimeOver() {
  // Reached from the countdown and from `OnGameLevelEnd`. During a level it returns without a
  // trace, and the level's end calls it again.
  if (!HasStatus(ONGOING) || _isInGameLevel) return;
  _currentDailyChallenge.TimeIsOver();
  _currentWeeklyStreak.SetStreakFail();
  // `BeginNewDay` announces the state itself, so only the other branch has to.
  if (_isCurrentDayEnded) {
    BeginNewDay();
  } else {
    RaiseStateChanged();
  }
  UnsubscribeToGameStateChange();
  Save();
  SendChallengeEvent(/*newChallenge=*/false, /*sendNow=*/true);
}

void DailyChallengeManager::OnCurrentDayEnded() {
  // The countdown counts frames, so it can end a little before the calendar turns.
  if (Clock().Today() <= _countedDay) {
    StartMidnightTimer();
  } else if (HasStatus(ONGOING)) {
    // A challenge with an hour to run at 23:30 goes on past midnight; if its time runs out,
    // `OnDailyChallengeTimeOver` sees this flag and turns the day.
    _isCurrentDayEnded = true;
  } else {
    BeginNewDay();
  }
}

void DailyChallengeManager::BeginNewDay() {
  StartMidnightTimer();
  // Judges the finished challenge, so it has to precede the creation of the next one.
  UpdateCurrentWeeklyStreak();
  CreateNewDailyChallenge(0);
  _isCurrentDayEnded = false;
  RaiseStateChanged();
}

void DailyChallengeManager::LoadFeatureForNextSession(const DailyChallengeDto& challenge,
                                                      const WeeklyStreakDto& streak) {
  // The members are replaced along with the stored records, since the next `Save` would otherwise
  // write the old ones back. Countdowns and listeners are not touched here.
  _currentDailyChallenge = DailyChallenge::DtoToDailyChallenge(challenge);
  _currentWeeklyStreak = DailyChallengeStreak::DtoToWeeklyStreak(streak);
  Save();
}

void DailyChallengeManager::BackdoorToNewDC() {
  // The old challenge's countdown and level handlers must not act on the new one.
  _currentChallengeTimer->StopTimer();
  UnsubscribeToGameStateChange();
  CreateNewDailyChallenge(0);
  RaiseStateChanged();
}

void DailyChallengeManager::BackdoorToLastDayOfWeek() { _currentWeeklyStreak.SetEndOfWeek(); }

void DailyChallengeManager::BackdoorToNewStreakRewards() {
  _currentWeeklyStreak.ChangeStreakRewards(
      DailyChallengeRewardsPool(*this).GetWeeklyStreakRewards());
}

void DailyChallengeManager::SendChallengeEvent(bool newChallenge, bool sendNow) {
  // The body is a snapshot of both records as they stand, so a change must be made before the
  // event that reports it.
  const std::string body = UserDailyChallengeDto::SerializeEventDto(
      newChallenge, DailyChallenge::DailyChallengeToDto(_currentDailyChallenge),
      DailyChallengeStreak::WeeklyStreakToDto(_currentWeeklyStreak));
  _eventsManager.AddEventToStack(EVENT_TYPE::DAILY_CHALLENGE, body, sendNow);
}

void DailyChallengeManager::RaiseStateChanged() {
  Get<DataManager>().InvokeDailyChallengeStateChanged(_currentDailyChallenge.GetStatus());
}

void DailyChallengeManager::Save() const {
  // Both records are written together because loading checks one against the other.
  _dailyChallengeStorage.Save(DailyChallenge::DailyChallengeToDto(_currentDailyChallenge));
  _weeklyStreakStorage.Save(DailyChallengeStreak::WeeklyStreakToDto(_currentWeeklyStreak));
}

}  // namespace mm
