/*
 * Records card gifts between players, stamped with their day, and lists them by sender, receiver
 * or whether they are still to be collected. The sending rules count the rows of the day, so
 * collecting only marks a gift and never deletes it.
 */
#include "server/social/gifts.h"

#include "server/simulated_players.h"

namespace mm::server {
namespace {

// The start of the day in seconds, so that gifts of one day compare equal in SQL.
int64_t DayOf(DateTime time) { return time.Date().UnixSeconds(); }

// From rows of gift id, the other player and card type.
std::vector<CardGiftDto> ReadGifts(Statement rows) {
  std::vector<CardGiftDto> gifts;
  while (rows.Step()) {
    gifts.push_back({.giftId = rows.Int(0),
                     .userId = rows.Int(1),
                     .amount = 1,
                     .type = static_cast<CARD_TYPE>(rows.Int(2))});
  }
  return gifts;
}

}  // namespace

void Gifts::CreateTables() {
  _db.Execute(R"(
    CREATE TABLE IF NOT EXISTS gifts (
      id INTEGER PRIMARY KEY AUTOINCREMENT, sender INTEGER NOT NULL, receiver INTEGER NOT NULL,
      card_type INTEGER NOT NULL, day INTEGER NOT NULL, collected INTEGER NOT NULL DEFAULT 0,
      UNIQUE (sender, day, receiver));)");
}

void Gifts::Send(int from, int to, CARD_TYPE type, DateTime now) {
  if (type < CARD_TYPE::REGULAR || type > CARD_TYPE::DIAMOND) return;
  // A simulated player is friends with everybody's lone player, and never runs out of cards.
  if (!IsSimulatedPlayer(from)) {
    // A real player sends each card type once a day, to one receiver: after a REGULAR card to one
    // friend, a DIAMOND card can still go to another.
    for (const CardGiftDto& sent : SentOn(now, from)) {
      if (sent.type == type) return;
    }
  }
  // The table's unique key drops a second gift to the same receiver that day, whatever its type
  // and also from a simulated player.
  _db.Run("INSERT OR IGNORE INTO gifts (sender, receiver, card_type, day) VALUES (?, ?, ?, ?)",
          from, to, static_cast<int>(type), DayOf(now));
}

void Gifts::Collect(int player, int giftId) {
  // Matching the receiver keeps players from collecting each other's gifts.
  _db.Run("UPDATE gifts SET collected = 1 WHERE id = ? AND receiver = ?", giftId, player);
}

std::vector<CardGiftDto> Gifts::SentOn(DateTime day, int player) {
  return ReadGifts(_db.Query(
      "SELECT id, receiver, card_type FROM gifts WHERE sender = ? AND day = ? ORDER BY id", player,
      DayOf(day)));
}

std::vector<CardGiftDto> Gifts::ReceivedOn(DateTime day, int player) {
  return ReadGifts(_db.Query(
      "SELECT id, sender, card_type FROM gifts WHERE receiver = ? AND day = ? ORDER BY id", player,
      DayOf(day)));
}

// Not bound to a day, so gifts from earlier days stay listed until collected.
std::vector<CardGiftDto> Gifts::Uncollected(int player) {
  return ReadGifts(_db.Query(
      "SELECT id, sender, card_type FROM gifts WHERE receiver = ? AND NOT collected ORDER BY id",
      player));
}

}  // namespace mm::server
