#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/core/object.h"
#include "meta/events/tournaments/tournament_dto.h"
#include "platform/http.h"

namespace mm {

// The backend's event endpoints. A call that fails gives nothing and is not repeated.
class TournamentClient : public Object {
 public:
  using ListReply = std::optional<std::vector<TournamentDto>>;

  Task<ListReply> GetTournaments();
  Task<ListReply> UpdateTournaments(HttpFields form);
  Task<std::optional<TournamentDto>> SelectTeam(int tournamentId, int teamId,
                                                std::optional<int> score);
  void UpdateTournamentStatus(int tournamentId, int finalRank);
  Task<std::optional<std::string>> PurchaseItem(int tournamentId, std::string itemName);
};

}  // namespace mm
