#pragma once

#include <vector>

#include "platform/date_time.h"
#include "platform/sqlite.h"

namespace mm::server {

struct Friendship {
  int friendId = 0;
  DateTime since;
  // Battles between the two, from the friend's side.
  int friendWins = 0;
  int friendLosses = 0;
};

// Who is whose friend, and who has asked to be.
class Friendships {
 public:
  explicit Friendships(Database& db) : _db(db) {}

  void CreateTables();

  // Asking someone who has already asked makes the two friends at once.
  void Request(int from, int to, DateTime now);
  void Answer(int from, int to, bool accepted, DateTime now);
  void Remove(int player, int other);
  void CountBattle(int winner, int loser);

  bool AreFriends(int player, int other);
  std::vector<Friendship> Of(int player);
  std::vector<int> RequestsTo(int player);
  std::vector<int> RequestsFrom(int player);

 private:
  std::vector<int> Ids(Statement rows);

  Database& _db;
};

}  // namespace mm::server
