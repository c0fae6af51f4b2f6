#pragma once

#include <optional>
#include <string>
#include <vector>
#include "platform/sqlite.h"
#include "server/events/ranking.h"

namespace mm::server {

// What real players have done in events.
class EventEntries {
 public:
  explicit EventEntries(Database& db);

  // When the player first asked for events; the first call makes it `now`.
  int64_t DebutOf(int player, int64_t now);

  void SetScore(int event, int player, int score);
  // The first choice holds.
  void JoinTeam(int event, int player, int team);
  void Close(int event, int player, int finalRank);
  void AddPurchase(int event, int player, const std::string& item);

  // Everyone who has sent a score, in the order in which they first did.
  std::vector<Standing> StandingsIn(int event);
  // The events in which the player has a score and has sent no final status.
  std::vector<int> OpenEventsOf(int player);
  bool IsClosed(int event, int player);
  std::vector<std::string> PurchasesOf(int event, int player);

 private:
  Database& _db;
};

}  // namespace mm::server
