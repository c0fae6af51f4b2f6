#pragma once

#include <vector>

#include "platform/sqlite.h"
#include "social/gifts/card_gift.h"

namespace mm::server {

// The cards that players give one another.
class Gifts {
 public:
  explicit Gifts(Database& db) : _db(db) {}

  void CreateTables();

  // Ignored when the sender has already given that card type, or to that player, on that day.
  void Send(int from, int to, CARD_TYPE type, DateTime now);
  void Collect(int player, int giftId);

  std::vector<CardGiftDto> SentOn(DateTime day, int player);
  std::vector<CardGiftDto> ReceivedOn(DateTime day, int player);
  std::vector<CardGiftDto> Uncollected(int player);

 private:
  Database& _db;
};

}  // namespace mm::server
