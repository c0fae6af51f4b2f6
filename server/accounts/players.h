#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/userdata.h"
#include "platform/sqlite.h"

namespace mm::server {

struct Player {
  int id = 0;
  // As of the player's latest event, with the server's own user id. It never holds the token.
  Userdata profile;
  DateTime lastSeen;
};

// The accounts of real players.
class Players {
 public:
  // Ids below this are free for simulated players.
  static constexpr int kFirstId = 100001;

  explicit Players(Database& db);

  Player Create(Userdata profile, DateTime now);
  void Save(const Player& player);

  std::optional<Player> Find(int id) const;
  std::optional<Player> FindByToken(std::string_view token) const;
  std::vector<Player> All() const;

  std::string TokenOf(int id) const;
  // Set by hand in the database. A barred player's app wipes itself at its next start.
  bool IsBarred(int id) const;

  // Keeps the event as the player's latest of its type. False when it was recorded before.
  bool RecordEvent(int id, std::string_view eventId, int type, std::string_view info);
  // The `event_info` of the player's latest event of an EVENT_TYPE.
  std::optional<std::string> LatestEventInfo(int id, int type) const;

 private:
  Database& _db;
};

}  // namespace mm::server
