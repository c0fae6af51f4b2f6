/*
 * Holds the current and the previous VIP week, loads both from storage in Build and writes them
 * back together. The current week is replaced in three ways: from a fresh list of events, by the
 * next week once it is claimed, or by a new start on the first board. Reading it through
 * CurrentVip also brings it up to date and saves it. The searches for a running week rely on
 * duration_left, so countdowns in the lists passed in must be refreshed first.
 */
#include "meta/events/tournaments/vip_tournament_manager.h"

#include <algorithm>
#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/settings/board_rules.h"
#include "meta/events/leaderboard/players_rank.h"
#include "meta/events/tournaments/tournament_status.h"

namespace mm {
namespace {

constexpr char kCurrentKey[] = "vip_tournament";
constexpr char kPreviousKey[] = "prev_vip_tournament";
constexpr int kLastBoard = 3;
constexpr int kLowestPromotedRank = 3;

// "null" is what is stored for no week, so it is no error to be logged.
TournamentPtr LoadWeek(const Object& context, const char* key) {
  if (context.Prefs().GetString(key) == "null") return nullptr;
  return LoadJsonOr<TournamentPtr>(context, key);
}

template <typename Test>
TournamentPtr FirstWeek(const TournamentList& weeks, Test test) {
  const auto week =
      std::ranges::find_if(weeks, [&test](const TournamentPtr& each) { return test(*each); });
  return week == weeks.end() ? nullptr : *week;
}

TournamentPtr FirstRunningWeek(const TournamentList& weeks, int board) {
  return FirstWeek(weeks, [board](const Tournament& week) {
    return week.boardId == board && week.IsActive() && week.duration_left > 0;
  });
}

}  // namespace

void VipTournamentManager::Build() {
  _tournamentStatus = Make<TournamentStatus>();
  _currentVip = LoadWeek(*this, kCurrentKey);
  _previousVip = LoadWeek(*this, kPreviousKey);
}

TournamentPtr VipTournamentManager::CurrentVip() {
  if (!_currentVip) return nullptr;
  _tournamentStatus->UpdateTournamentTimeLeft(*_currentVip);
  PlayersRank::CheckListIntegrity(*this, *_currentVip, Get<DataManager>().UserData());
  SaveVipTournament();
  return _currentVip;
}

void VipTournamentManager::SaveVipTournament() const {
  SaveJson(*this, kCurrentKey, _currentVip);
  SaveJson(*this, kPreviousKey, _previousVip);
}

void VipTournamentManager::SetRewardsMultiplier(bool state) {
  if (_currentVip) _currentVip->rewardsMultiplier = state;
}

// A week without a score takes no cards. The new score stays in memory until the next save, which
// CurrentVip also does.
void VipTournamentManager::UpdateTournamentsOnVipCards(int amount) {
  if (_currentVip && _currentVip->score) *_currentVip->score += amount;
}

void VipTournamentManager::SetVipTournaments(const TournamentList& tournaments) {
  TournamentList weeks = tournaments;
  std::erase_if(weeks, [](const TournamentPtr& event) {
    return !event->IsVip() || event->status == TOURNAMENT_STATUS::CLAIMED_GIFT;
  });
  // In list order, the first week with a board wins if it is the current one or no longer new;
  // other new weeks are passed over.
  TournamentPtr chosen = FirstWeek(weeks, [this](const Tournament& week) {
    const bool isCurrent = _currentVip && week.tournament_id == _currentVip->tournament_id;
    return week.boardId && (isCurrent || !week.isNew);
  });
  if (!chosen) {
    std::ranges::stable_sort(weeks, {}, &Tournament::duration_left);
    chosen = FirstWeek(weeks, [](const Tournament& week) { return week.boardId == kFirstBoardId; });
  }
  // With no match the old current week stays, even if the list no longer holds it.
  if (!chosen) return;
  _currentVip = chosen;
  SaveVipTournament();
}

void VipTournamentManager::StartNewVipAfterPartyComplete(TournamentList weeks) {
  std::ranges::stable_sort(weeks, {}, &Tournament::tournament_id);
  _currentVip = FirstRunningWeek(weeks, kFirstBoardId);
  // _previousVip tells whether there was a week before this one, so it must be read before it is
  // cleared.
  if (_currentVip && _previousVip) _currentVip->showOnboarding = false;
  _previousVip = nullptr;
  SaveVipTournament();
}

void VipTournamentManager::SetNextVipTournament(const TournamentList& weeks) {
  const TournamentPtr current = CurrentVip();
  const TournamentPtr next = FirstRunningWeek(weeks, GetNextVipIndex());
  // A current week that is not yet claimed blocks the move, even when the next one is already
  // running.
  if (next && (!current || current->status == TOURNAMENT_STATUS::CLAIMED_GIFT)) {
    _previousVip = std::exchange(_currentVip, next);
    next->showOnboarding = false;
  }
  SaveVipTournament();
}

int VipTournamentManager::GetNextVipIndex() const {
  if (!_currentVip) return kFirstBoardId;
  const int board = _currentVip->boardId.value_or(kFirstBoardId);
  // A missing rank counts as no top finish. On board 2, rank 3 leads to board 3 and rank 4 to
  // board 2 again; board 3 is kept whatever the rank.
  const bool finishedOnTop = _currentVip->rank && *_currentVip->rank <= kLowestPromotedRank;
  return finishedOnTop && board != kLastBoard ? board + 1 : board;
}

}  // namespace mm
