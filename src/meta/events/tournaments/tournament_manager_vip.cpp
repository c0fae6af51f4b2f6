// What ties the VIP league to the dice board, the platform mode and the backend.

#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "core/data/i_board_service.h"
#include "core/logging/wexa_logger.h"
#include "meta/events/leaderboard/players_rank.h"
#include "meta/events/tournaments/tournament_client.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/events/tournaments/tournament_status.h"
#include "meta/events/tournaments/vip_tournament_manager.h"

namespace mm {

// More than a plain getter: CurrentVip refreshes the countdown, may end the week and writes both
// weeks to storage. The result is null while there is no week, so callers have to test it.
TournamentPtr TournamentManager::GetVipTournament() {
  const TournamentPtr week = _vipTournamentManager->CurrentVip();
  CheckTournamentAssets(week);
  return week;
}

// The player's row is checked here, but the countdown is left alone: UpdateTournamentTimeLeft is
// not run on the week before.
TournamentPtr TournamentManager::GetPreviousVipTournament() {
  const TournamentPtr week = _vipTournamentManager->PreviousVip();
  if (week) PlayersRank::CheckListIntegrity(*this, *week, Get<DataManager>().UserData());
  return week;
}

bool TournamentManager::IsVipMode() const {
  const Ref<DataModeManager> modes = Find<DataModeManager>();
  return modes && modes->GetCurrentMode() == PlatformMode::VIP;
}

// The mode is tested first, so outside VIP mode the week is neither refreshed nor saved.
bool TournamentManager::IsVipActive() { return IsVipMode() && GetVipTournament(); }

// With fresh countdowns, so that the league never moves into a week that is already over.
TournamentList TournamentManager::GetVipWeeks() {
  const TournamentList weeks = GetTournamentsByType(TOURNAMENT_TYPE::VIP);
  for (const TournamentPtr& week : weeks) {
    _tournamentStatus->UpdateTournamentTimeLeft(*week);
  }
  return weeks;
}

void TournamentManager::AddBoardListeners() {
  // Starting the board a second time must not count each card twice.
  _vipCardsSubscription.Cancel();
  _vipCardsSubscription = Get<DataManager>().boardService->HandleVipCardsAdded.Subscribe(
      *this, &TournamentManager::UpdateTournamentsOnVipCards);
}

void TournamentManager::SubscribeToVipLeaderboard() {
  const TournamentPtr week = GetVipTournament();
  if (week && week->players.empty()) UpdateTournamentsOnVipCards(0);
}

void TournamentManager::SetNextVipTournament(int /*boardId*/) {
  if (!IsVipMode()) return;
  _vipTournamentManager->SetNextVipTournament(GetVipWeeks());
  // Read again after the move, because the league may have stayed where it was; the board of that
  // same week is then set once more.
  const TournamentPtr week = GetVipTournament();
  if (!week || !week->boardId) return;
  Get<DataManager>().SetNewBoard(*week->boardId);
  UpdateTournamentsOnVipCards(0);
}

// Runs in any mode and does not set the board, unlike SetNextVipTournament.
void TournamentManager::StartNewVipAfterPartyComplete() {
  _vipTournamentManager->StartNewVipAfterPartyComplete(GetVipWeeks());
  const TournamentPtr week = GetVipTournament();
  if (week && week->boardId) UpdateTournamentsOnVipCards(0);
}

void TournamentManager::SetTournamentRewardsMultiplier(const std::string& itemName, bool state) {
  const TournamentPtr week = GetVipTournament();
  if (!week) return;
  _vipTournamentManager->SetRewardsMultiplier(state);
  Save();
  // Switching the multiplier off is not reported. The task is not awaited, so the multiplier is
  // set and saved whatever the reply.
  if (state) SendTournamentMonetization(week->tournament_id, itemName);
}

// itemName is a copy because the coroutine can outlive the call that started it, and a reference
// could dangle across the wait.
Task<> TournamentManager::SendTournamentMonetization(int tournamentId, std::string itemName) {
  const std::optional<std::string> reply = co_await _client->PurchaseItem(tournamentId, itemName);
  // No reply and the text "error" both count as failure, which is logged and not tried again.
  if (reply && reply != "error") co_return;
  AppLog::ToFirebase(*this, fmt::format("tournamentId {} itemName {}", tournamentId, itemName),
                     std::runtime_error("Error in sending tournament monetization"));
}

void TournamentManager::UpdateVipEnding() {
  const TournamentPtr week = GetVipTournament();
  if (week && week->IsVip()) Get<DataModeManager>().CompleteMode();
}

}  // namespace mm
