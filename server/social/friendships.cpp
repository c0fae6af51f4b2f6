/*
 * Keeps friend requests as one row per direction and each friendship as two mirrored rows, one for
 * each side. A player's friends can thus be read by the first column alone, but friendships must
 * be made and removed in pairs.
 */
#include "server/social/friendships.h"

namespace mm::server {

void Friendships::CreateTables() {
  _db.Execute(R"(
    CREATE TABLE IF NOT EXISTS friend_requests (
      sender INTEGER NOT NULL, receiver INTEGER NOT NULL, PRIMARY KEY (sender, receiver));
    CREATE TABLE IF NOT EXISTS friendships (
      player INTEGER NOT NULL, friend INTEGER NOT NULL, since INTEGER NOT NULL,
      friend_wins INTEGER NOT NULL DEFAULT 0, friend_losses INTEGER NOT NULL DEFAULT 0,
      PRIMARY KEY (player, friend));)");
}

void Friendships::Request(int from, int to, DateTime now) {
  // Accepts a request waiting the other way, if there is one. It runs first so that the check
  // below sees the new friendship: if 2 has asked 1 and 1 now asks 2, they become friends and no
  // second request is stored.
  Answer(to, from, true, now);
  if (from == to || AreFriends(from, to)) return;
  _db.Run("INSERT OR IGNORE INTO friend_requests VALUES (?, ?)", from, to);
}

// Here the first player is the one who asked. Either answer uses up the request, and the count of
// deleted rows shows whether there was one: accepting without it makes no friends.
void Friendships::Answer(int from, int to, bool accepted, DateTime now) {
  const bool wasAsked =
      _db.Run("DELETE FROM friend_requests WHERE sender = ? AND receiver = ?", from, to) > 0;
  if (!wasAsked || !accepted) return;
  // For a pair already friends, the date and battle counts stay as they are.
  _db.Run(
      "INSERT OR IGNORE INTO friendships (player, friend, since) VALUES (?1, ?2, ?3), (?2, ?1, ?3)",
      from, to, now.UnixSeconds());
}

void Friendships::Remove(int player, int other) {
  _db.Run("DELETE FROM friendships WHERE (player, friend) IN (VALUES (?1, ?2), (?2, ?1))", player,
          other);
}

void Friendships::CountBattle(int winner, int loser) {
  // When 1 beats 2, the row of 2 about 1 gains a friend win and the row of 1 about 2 a friend
  // loss. Between strangers no row matches.
  _db.Run("UPDATE friendships SET friend_wins = friend_wins + 1 WHERE player = ? AND friend = ?",
          loser, winner);
  _db.Run(
      "UPDATE friendships SET friend_losses = friend_losses + 1 WHERE player = ? AND friend = ?",
      winner, loser);
}

bool Friendships::AreFriends(int player, int other) {
  return _db.Query("SELECT 1 FROM friendships WHERE player = ? AND friend = ?", player, other)
      .Step();
}

std::vector<Friendship> Friendships::Of(int player) {
  Statement rows = _db.Query(
      "SELECT friend, since, friend_wins, friend_losses FROM friendships WHERE player = ?", player);
  std::vector<Friendship> friendships;
  while (rows.Step()) {
    friendships.push_back(
        {rows.Int(0), DateTime::FromUnixSeconds(rows.Int64(1)), rows.Int(2), rows.Int(3)});
  }
  return friendships;
}

std::vector<int> Friendships::RequestsTo(int player) {
  return Ids(_db.Query("SELECT sender FROM friend_requests WHERE receiver = ?", player));
}

std::vector<int> Friendships::RequestsFrom(int player) {
  return Ids(_db.Query("SELECT receiver FROM friend_requests WHERE sender = ?", player));
}

std::vector<int> Friendships::Ids(Statement rows) {
  std::vector<int> ids;
  while (rows.Step()) {
    ids.push_back(rows.Int(0));
  }
  return ids;
}

}  // namespace mm::server
