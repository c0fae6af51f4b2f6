// Storing the events and refreshing them from the backend.

#include "meta/events/tournaments/tournament_manager.h"

#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "meta/events/tournaments/closed_tournaments.h"
#include "meta/events/tournaments/tournament_client.h"
#include "meta/events/tournaments/tournament_status.h"
#include "meta/events/tournaments/vip_tournament_manager.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr char kStorageKey[] = "current_live_ops";

// What the device knows better than the server.
void SetDataFromExistingTournament(Tournament& fresh, const Tournament& old) {
  fresh.isNew = old.isNew;
  // The device's status wins, so an event claimed here stays claimed even if the backend has not
  // yet taken note and sends it as active.
  fresh.status = old.status;
  fresh.score = old.score.value_or(0);
  // Both of these pack fields stay as stored, while pack_price comes from the reply. A changed
  // price therefore takes effect at once.
  fresh.free_pack = old.free_pack;
  fresh.card_pack = old.card_pack;
  fresh.shownInHome = old.shownInHome;
  fresh.rewardsMultiplier = old.rewardsMultiplier;
  // Either side can turn the onboarding off, but a reply cannot turn it on again once the device
  // has it off.
  fresh.showOnboarding = fresh.showOnboarding && old.showOnboarding;
  if (old.goal == TOURNAMENT_GOAL::MAX_STREAK) fresh.current_streak = old.current_streak;
}

// Carries the step and progress over and recomputes the targets from the new rewards and the
// present prize. The score must already be copied from the old record, as the rank depends on it:
// at step 3, a score of 0 gives no rank and a score of 40 gives rank 3.
void KeepLadder(Tournament& fresh, Mania ladder, int discoPrize) {
  fresh.rank = fresh.score == 0 ? std::nullopt : std::optional(ladder.maniaId);
  ladder.SetTargets(fresh.rewards, discoPrize);
  fresh.SetMania(std::move(ladder));
}

bool IsClaimed(const TournamentPtr& tournament) {
  return tournament->status == TOURNAMENT_STATUS::CLAIMED_GIFT;
}

bool IsExpiredMania(const TournamentPtr& tournament) {
  // Exactly 0 seconds left does not count as expired yet.
  return tournament->IsMania() && tournament->duration_left < 0;
}

}  // namespace

void TournamentManager::Build() {
  _client = Make<TournamentClient>();
  _tournamentStatus = Make<TournamentStatus>();
  _closedTournaments = Make<ClosedTournaments>();
  _vipTournamentManager = Make<VipTournamentManager>();
}

void TournamentManager::OnCreate() {
  DataManager& hub = Get<DataManager>();
  hub.OnRunningBattleEnded.Subscribe(*this, &TournamentManager::UpdateTournamentsOnSocialComplete);
  hub.HandleClaimedFans.Subscribe(*this, &TournamentManager::UpdateTournamentsOnFansCollect);
  // The stored events must be in place before the refresh, because the merge takes scores,
  // statuses and ladders from them.
  Load();
  GetUpdatedLiveOps();
}

void TournamentManager::Load() {
  _currentTournaments = LoadJsonOr<TournamentList>(*this, kStorageKey);
  // Null entries must go before anything else reads the list, since the loop below and
  // FindTournament dereference every pointer.
  std::erase_if(_currentTournaments, [](const TournamentPtr& stored) {
    return !stored || !Tournament::IsKnownType(stored->type);
  });
  // The current week is stored twice. As two records, it could be claimed once in each.
  if (const TournamentPtr week = _vipTournamentManager->CurrentVip()) {
    for (TournamentPtr& stored : _currentTournaments) {
      if (stored->tournament_id == week->tournament_id) stored = week;
    }
  }
  _availableGames = Get<SettingsManager>().GetUserAvailableGames();
  Get<DataManager>().TournamentManagerLoadComplete();
}

void TournamentManager::Save() {
  // The list holds the current VIP week too, and its own manager stores it again. Load joins these
  // two copies into one record.
  SaveJson(*this, kStorageKey, _currentTournaments);
  _vipTournamentManager->SaveVipTournament();
}

void TournamentManager::GetUpdatedLiveOps() {
  if (IsTournamentsUnlocked() || IsTournamentsOnboarding()) UpdateAllTournaments();
}

// When the request fails, the stored events stay, and the cleanup and the save still run on them.
Task<> TournamentManager::UpdateAllTournaments() {
  co_await GetActiveTournaments();
  RemoveFinishedEventsOnLogin();
  Save();
}

Task<> TournamentManager::GetActiveTournaments() {
  const TournamentClient::ListReply reply = co_await _client->GetTournaments();
  WexaLogger::Log(*this, WexaLogger::Excerpt(*this, ToJson(reply)));
  // Any JSON object reads as an event; one without an id must not replace those being played.
  if (!reply || Has(*reply, 0, &TournamentDto::tournament_id)) co_return;
  // The reply decides which events exist: one that it leaves out disappears from the list. The
  // merge runs after the wait, so progress made during the request is carried over.
  _currentTournaments = UpdateTournamentListOnResponse(*reply);
  // This has to follow the merge, which still looks up the previous VIP record to copy its
  // progress.
  _vipTournamentManager->SetVipTournaments(_currentTournaments);
}

TournamentList TournamentManager::UpdateTournamentListOnResponse(
    const std::vector<TournamentDto>& reply) {
  TournamentList merged;
  for (const TournamentDto& dto : reply) {
    if (!Tournament::IsKnownType(dto.type)) continue;
    // A listed event that is already closed here means that the backend lacks its final status.
    // The remembered rank is reported again and the event is left out of the list.
    if (const std::optional<int> finalRank = _closedTournaments->FinalRank(dto.tournament_id)) {
      _client->UpdateTournamentStatus(dto.tournament_id, *finalRank);
      continue;
    }
    const TournamentPtr fresh = Tournament::DtoToTournament(dto, CurrentDiscoPrize());
    DownloadTournamentAssets(fresh);
    UpdateExistingTournament(*fresh);
    _tournamentStatus->UpdateTournamentTimeLeft(*fresh);
    merged.push_back(fresh);
  }
  return merged;
}

void TournamentManager::UpdateExistingTournament(Tournament& fresh) {
  TournamentPtr old = GetVipTournament();
  // The VIP record is tried first, and the list is searched only when that one is absent or
  // belongs to another event. An event found in neither is new and keeps its values from the
  // reply.
  if (!old || old->tournament_id != fresh.tournament_id)
    old = FindTournament(_currentTournaments, fresh.tournament_id);
  if (!old) return;
  SetDataFromExistingTournament(fresh, *old);
  // This comes after the copy above, which sets the score that KeepLadder reads. An old Mania
  // event without a ladder leaves the new one at step 1.
  if (old->IsMania() && old->mania) KeepLadder(fresh, *old->mania, CurrentDiscoPrize());
  _tournamentMessagesService.UpdateOnTournamentUpdate(fresh, *old);
}

int TournamentManager::CurrentDiscoPrize() const {
  const DataManager& hub = Get<DataManager>();
  return hub.GetDiscoPrizeByLevel(hub.GetMaxGameLevel());
}

void TournamentManager::RemoveFinishedEventsOnLogin() {
  if (!IsTournamentsAvailable()) return;
  // Claimed events go first, so that a claimed Mania event is not reported in the loop below. The
  // expired ones are reported before they are erased, as the report needs their id and rank.
  std::erase_if(_currentTournaments, IsClaimed);
  for (const TournamentPtr& tournament : _currentTournaments) {
    if (IsExpiredMania(tournament)) UpdateTournamentStatus(*tournament);
  }
  std::erase_if(_currentTournaments, IsExpiredMania);
}

void TournamentManager::RemoveClaimedAndSave() {
  std::erase_if(_currentTournaments, IsClaimed);
  Save();
}

// Changes only the list in memory; the caller has to save.
void TournamentManager::RemoveTournament(int id) {
  std::erase_if(_currentTournaments,
                [id](const TournamentPtr& stored) { return stored->tournament_id == id; });
}

Task<> TournamentManager::LoadTournamentsForNextSession(
    std::optional<std::vector<TournamentDto>> restored) {
  if (!restored) co_return;
  // The closed list belongs to the state being replaced. If it stayed, the next merge would skip a
  // restored event that has a remembered id.
  _closedTournaments->Clear();
  _currentTournaments.clear();
  // The tasks are collected first and awaited after the loop, so one download does not hold up the
  // creation of the next record.
  std::vector<Task<>> downloads;
  for (const TournamentDto& dto : *restored) {
    if (!Tournament::IsKnownType(dto.type)) continue;
    _currentTournaments.push_back(Tournament::DtoToTournament(dto, CurrentDiscoPrize()));
    downloads.push_back(DownloadTournamentAssets(_currentTournaments.back()));
  }
  _vipTournamentManager->SetVipTournaments(_currentTournaments);
  for (const Task<>& download : downloads) {
    co_await download;
  }
  GetCurrentTournaments();
  Save();
}

Task<TournamentPtr> TournamentManager::SelectTeam(int tournamentID, int teamID) {
  std::optional<TournamentDto> reply;
  // An event that is not stored sends no request and ends in the failure branch below, with a null
  // result.
  if (const TournamentPtr stored = GetTournamentById(tournamentID)) {
    reply = co_await _client->SelectTeam(tournamentID, teamID, stored->score);
  }
  if (!reply || !Tournament::IsKnownType(reply->type)) {
    AppLog::ToFirebase(
        *this, fmt::format("Could not select team {} in tournament {}", teamID, tournamentID));
    co_return nullptr;
  }
  const TournamentPtr fresh = Tournament::DtoToTournament(*reply, CurrentDiscoPrize());
  _tournamentStatus->UpdateTournamentTimeLeft(*fresh);
  // The old record is looked up again by id after the wait, so a score gained meanwhile is kept
  // even if a refresh replaced the record.
  UpdateExistingTournament(*fresh);
  ChangeTournamentInLiveOps(fresh);
  co_return fresh;
}

void TournamentManager::UpdateTournamentStatus(const Tournament& tournament) {
  // An event without a rank is reported as 0, for example a Mania event in which nothing was
  // scored.
  _client->UpdateTournamentStatus(tournament.tournament_id, tournament.rank.value_or(0));
}

void TournamentManager::ChangeTournamentInLiveOps(TournamentPtr tournament) {
  // The old record must go first: FindTournament returns the first match, so a leftover would hide
  // the new one. The replacement lands at the end of the list, whatever its former position.
  RemoveTournament(tournament->tournament_id);
  _currentTournaments.push_back(std::move(tournament));
  Save();
}

}  // namespace mm
