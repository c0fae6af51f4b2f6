/*
 * Keeps accounts in SQLite, with the profile as JSON text beside the token and the barred flag.
 * Lookups by id or token and the full listing share NextPlayer to turn a row into a Player, and
 * Create ends in Save and Find, so new accounts are stored and read like old ones. Events live in
 * two tables: one remembers the ids seen, the other a single latest info per type.
 */
#include "server/accounts/players.h"

#include "platform/random.h"

namespace mm::server {
namespace {

constexpr char kSchema[] = R"(
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY,
    token TEXT NOT NULL UNIQUE,
    profile TEXT NOT NULL DEFAULT '{}',
    last_seen INTEGER NOT NULL DEFAULT 0,
    barred INTEGER NOT NULL DEFAULT 0);
  CREATE TABLE IF NOT EXISTS seen_events (
    player_id INTEGER NOT NULL, event_id TEXT NOT NULL,
    PRIMARY KEY (player_id, event_id)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS latest_events (
    player_id INTEGER NOT NULL, type INTEGER NOT NULL, info TEXT NOT NULL,
    PRIMARY KEY (player_id, type));)";

// Queries passed here must select id, profile and last_seen in that order. A profile that no
// longer parses becomes a default Userdata instead of losing the account.
std::optional<Player> NextPlayer(Statement& rows) {
  if (!rows.Step()) return std::nullopt;
  return Player{.id = rows.Int(0),
                .profile = FromJson<Userdata>(rows.Text(1)).value_or(Userdata()),
                .lastSeen = DateTime::FromUnixSeconds(rows.Int64(2))};
}

}  // namespace

Players::Players(Database& db) : _db(db) { _db.Execute(kSchema); }

Player Players::Create(Userdata profile, DateTime now) {
  // MAX is null in an empty table, so the first account gets 100001 and the next 100002.
  _db.Run("INSERT INTO players (id, token) SELECT COALESCE(MAX(id) + 1, ?), ? FROM players",
          kFirstId, SecureToken());
  // An INTEGER PRIMARY KEY is SQLite's rowid, so the last inserted rowid is the new id.
  const int id = static_cast<int>(_db.LastInsertId());
  Save({.id = id, .profile = std::move(profile), .lastSeen = now});
  return *Find(id);
}

void Players::Save(const Player& player) {
  Userdata profile = player.profile;
  // Whatever the profile says, the stored id follows the row and the token stays in its own
  // column. Saving an id without a row changes nothing.
  profile.user_id = std::to_string(player.id);
  profile.token.clear();
  _db.Run("UPDATE players SET profile = ?, last_seen = ? WHERE id = ?", ToJson(profile),
          player.lastSeen.UnixSeconds(), player.id);
}

std::optional<Player> Players::Find(int id) const {
  Statement rows = _db.Query("SELECT id, profile, last_seen FROM players WHERE id = ?", id);
  return NextPlayer(rows);
}

std::optional<Player> Players::FindByToken(std::string_view token) const {
  Statement rows = _db.Query("SELECT id, profile, last_seen FROM players WHERE token = ?", token);
  return NextPlayer(rows);
}

std::vector<Player> Players::All() const {
  std::vector<Player> players;
  Statement rows = _db.Query("SELECT id, profile, last_seen FROM players ORDER BY id");
  while (std::optional<Player> player = NextPlayer(rows)) {
    players.push_back(std::move(*player));
  }
  return players;
}

std::string Players::TokenOf(int id) const {
  Statement row = _db.Query("SELECT token FROM players WHERE id = ?", id);
  return row.Step() ? row.Text(0) : "";
}

bool Players::IsBarred(int id) const {
  return _db.Query("SELECT 1 FROM players WHERE id = ? AND barred", id).Step();
}

bool Players::RecordEvent(int id, std::string_view eventId, int type, std::string_view info) {
  // Run gives the number of rows changed: 0 means this player already has the event id, and the
  // latest info must then stay as it is.
  if (_db.Run("INSERT OR IGNORE INTO seen_events VALUES (?, ?)", id, eventId) == 0) return false;
  _db.Run("INSERT OR REPLACE INTO latest_events VALUES (?, ?, ?)", id, type, info);
  return true;
}

// Nullopt means no such event was ever recorded, which differs from one recorded with empty info.
std::optional<std::string> Players::LatestEventInfo(int id, int type) const {
  Statement row =
      _db.Query("SELECT info FROM latest_events WHERE player_id = ? AND type = ?", id, type);
  if (!row.Step()) return std::nullopt;
  return row.Text(0);
}

}  // namespace mm::server
