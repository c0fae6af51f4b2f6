#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

struct StoreCard {
  int cardId = 0;  // A CARD_TYPE.
  int amount = 0;

  void Fields(JsonFields& f) {
    f("card_id", cardId);
    f("amount", amount);
  }
};

struct StorePack {
  int packId = 0;  // The CARD_TYPE of its cards.
  int amount = 0;

  void Fields(JsonFields& f) {
    f("pack_id", packId);
    f("amount", amount);
  }
};

struct StoreGift {
  int giftId = 0;
  int amount = 0;

  void Fields(JsonFields& f) {
    f("gift_id", giftId);
    f("amount", amount);
  }
};

struct StoreBooster {
  int boosterId = 0;
  int amount = 0;

  void Fields(JsonFields& f) {
    f("booster_id", boosterId);
    f("amount", amount);
  }
};

// A product that is registered with the purchase service.
struct StoreKey {
  int id = 0;
  std::string key;

  void Fields(JsonFields& f) {
    f("id", id);
    f("key", key);
  }
};

// Something sold for real money: in the shop, by a promotion or on the VIP board.
struct StoreItem {
  int id = 0;
  std::string store_key;
  int type = 0;  // A STORE_ITEM_TYPE.
  std::string name;
  int coins = 0;
  int priority = 0;  // Promotions with a lower one come first.
  std::string price;
  std::string currencyISO;
  std::vector<StoreCard> cards;
  std::vector<StorePack> packs;
  std::vector<StoreBooster> boosters;
  std::vector<StoreGift> gifts;
  int deckId = 0;          // The deck that it unlocks, when above 0.
  int unlimitedCards = 0;  // In seconds.
  int diceAmount = 0;
  bool boardMultiplier = false;
  bool isPopular = false;
  bool isBestOffer = false;

  void Fields(JsonFields& f) {
    f("id", id);
    f("store_key", store_key);
    f("type", type);
    f("name", name);
    f("coins", coins);
    f("priority", priority);
    f("price", price);
    f("currencyISO", currencyISO);
    f("cards", cards);
    f("packs", packs);
    f("boosters", boosters);
    f("gifts", gifts);
    f("deck_id", deckId);
    f("unlimited_cards", unlimitedCards);
    f("dice_amount", diceAmount);
    f("board_multiplier", boardMultiplier);
    f("is_popular", isPopular);
    f("is_best_offer", isBestOffer);
  }
};

}  // namespace mm
