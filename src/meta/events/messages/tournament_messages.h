#pragma once

#include <vector>
#include "core/settings/consts.h"

namespace mm {

struct Tournament;

struct TournamentMessage {
  int TournamentId = 0;
  TOURNAMENT_MESSAGE MessageType = TOURNAMENT_MESSAGE::TOP_PLACE;

  bool operator==(const TournamentMessage&) const = default;
};

// News about the player's place in a regular event, kept until the home screen has shown it.
class TournamentMessages {
 public:
  static constexpr int MIN_RANK_FOR_TOP_PLACE = 3;

  const std::vector<TournamentMessage>& UpdatedMessages() const { return _updatedMessages; }
  void UpdateOnTournamentUpdate(const Tournament& newTournament, const Tournament& oldTournament);
  void ClearAllMessages() { _updatedMessages.clear(); }

 private:
  void AddNewMessage(TOURNAMENT_MESSAGE type, int id) { _updatedMessages.push_back({id, type}); }

  std::vector<TournamentMessage> _updatedMessages;
};

}  // namespace mm
