/*
 * Sends the event requests to the backend, each with the user's token, and hands back the parsed
 * reply as a task. The calls for a single event build a JSON body that starts with its id, while
 * the score update posts a form. Nothing is kept between calls, so merging a reply into the stored
 * events is left to the caller.
 */
#include "meta/events/tournaments/tournament_client.h"

#include "core/backend/async_http_client.h"
#include "core/settings/app_version_manager.h"

namespace mm {
namespace {

std::string Url(const char* call) { return ApiUrl("/tournaments") + call; }

// The backend takes the numbers of these bodies as strings.
Json BodyFor(int tournamentId) {
  return Json::Object().Set("tournament_id", std::to_string(tournamentId));
}

}  // namespace

Task<TournamentClient::ListReply> TournamentClient::GetTournaments() {
  // This is the one call here that also sends the app's version header.
  return Get<AsyncHttpClient>().Get<std::vector<TournamentDto>>(
      Url("/getTournaments"), {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
}

Task<TournamentClient::ListReply> TournamentClient::UpdateTournaments(HttpFields form) {
  return Get<AsyncHttpClient>().PostForm<std::vector<TournamentDto>>(
      Url("/updateTournaments"), std::move(form), {UserToken::Get(*this)});
}

Task<std::optional<TournamentDto>> TournamentClient::SelectTeam(int tournamentId, int teamId,
                                                                std::optional<int> score) {
  const Json body = BodyFor(tournamentId)
                        .Set("team_id", std::to_string(teamId))
                        .Set("score", score ? std::to_string(*score) : "");
  return Get<AsyncHttpClient>().Put<TournamentDto>(Url("/selectTeam"), body.Dump(),
                                                   {UserToken::Get(*this)});
}

// The reply is not awaited and nothing is returned, so a caller cannot tell whether the report
// arrived. For a closed event the manager sends it again whenever the backend still lists that
// event.
void TournamentClient::UpdateTournamentStatus(int tournamentId, int finalRank) {
  const Json body = BodyFor(tournamentId).Set("final_rank", std::to_string(finalRank));
  Get<AsyncHttpClient>().Put<Json>(Url("/updateTournamentStatus"), body.Dump(),
                                   {UserToken::Get(*this)});
}

Task<std::optional<std::string>> TournamentClient::PurchaseItem(int tournamentId,
                                                                std::string itemName) {
  const Json body = BodyFor(tournamentId).Set("item_name", std::move(itemName));
  return Get<AsyncHttpClient>().Post<std::string>(Url("/purchaseItem"), body.Dump(),
                                                  {UserToken::Get(*this)});
}

}  // namespace mm
