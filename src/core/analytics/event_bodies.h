/*
 * Describes analytics payloads as plain structs that write themselves out as JSON. In each one,
 * Fields hands the members to a JsonFields visitor under quoted names, and ToJson uses that to
 * make the text. The quoted names are what the receiver sees, so a C++ member can be renamed
 * freely only while its string stays the same. Members have defaults, so a body that is only
 * partly filled still has definite values.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/card.h"
#include "core/settings/consts.h"
#include "core/settings/game_booster.h"
#include "platform/json.h"

// What analytics events carry, as JSON text, in their `event_info`.

namespace mm {

struct LevelEndBody {
  int time = 0;  // Seconds played.
  int level = 0;
  int game_id = 0;
  int card_type = 0;
  bool is_success = false;
  int cash_reward = 0;  // Despite the name, the cards that the level paid.
  int moves_left = 0;
  int gld_level = 0;  // The index of the layout.
  GAME_MODE game_mode = GAME_MODE::REGULAR;
  std::vector<UserBooster> boosters{};
  std::vector<UserCardsAmountDto> user_cards{};

  void Fields(JsonFields& f) {
    f("time", time);
    f("level", level);
    f("game_id", game_id);
    f("card_type", card_type);
    f("is_success", is_success);
    f("cash_reward", cash_reward);
    f("moves_left", moves_left);
    f("gld_level", gld_level);
    f("game_mode", game_mode);
    f("boosters", boosters);
    f("user_cards", user_cards);
  }
};

// AddTransactionEvent fills this by position rather than by name, so the order of the members
// matters: swapping amount and source_id, both int, would still compile and would report one as
// the other.
struct TransactionBody {
  TRANSACTION_TYPE transaction_type{};
  CURRENCY_TYPE currency_type{};
  int amount = 0;  // Negative for what the player spends.
  SOURCE_TYPE source_type{};
  int source_id = 0;
  std::string other{};  // A PartyMultiplierBody for a fan booster, else empty.

  void Fields(JsonFields& f) {
    f("transaction_type", transaction_type);
    f("currency_type", currency_type);
    f("amount", amount);
    f("source_type", source_type);
    f("source_id", source_id);
    f("other", other);
  }
};

struct PartyMultiplierBody {
  int scene_id = 0;
  int offset = 0;
  int multiplier_value = 0;
  int invites_left = 0;
  int leader_id = 0;

  void Fields(JsonFields& f) {
    f("scene_id", scene_id);
    f("offset", offset);
    f("multiplier_value", multiplier_value);
    f("invites_left", invites_left);
    f("leader_id", leader_id);
  }
};

struct IAPTransactionBody {
  // The constructor below stops this type from being an aggregate, so an empty body can be made
  // only because this one is declared.
  IAPTransactionBody() = default;
  // A `promotionId` of -1 means that no promotion was bought.
  IAPTransactionBody(bool isSuccess, int storeId, int promotionId, std::string transactionId)
      : is_success(isSuccess), store_id(storeId), transaction_id(std::move(transactionId)) {
    // With 7 the optional holds 7; with -1 it stays empty, which keeps "no promotion" apart from a
    // promotion whose id is 0.
    if (promotionId != -1) promotion_id = promotionId;
  }

  bool is_success = false;
  int store_id = 0;
  std::optional<int> promotion_id;
  std::string transaction_id;

  void Fields(JsonFields& f) {
    f("is_success", is_success);
    f("store_id", store_id);
    f("promotion_id", promotion_id);
    f("transaction_id", transaction_id);
  }
};

// AddAdImpressionEvent fills this with designated initialisers, which C++ wants in declaration
// order, so members moved here must move there too.
struct AdWatchedBody {
  int ad_type = 0;
  int sub_type = 0;  // A REWARDED_AD_SUBTYPE, or -1 for an ad without a reward.
  std::optional<double> revenue{};
  bool is_clicked = false;
  // The whole AdInfo as JSON text, so it sits in this body as an escaped string and not as a
  // nested object.
  std::string ad_info{};
  std::string auction_id{};
  std::string ad_network{};

  void Fields(JsonFields& f) {
    f("ad_type", ad_type);
    f("sub_type", sub_type);
    f("revenue", revenue);
    f("is_clicked", is_clicked);
    f("ad_info", ad_info);
    f("auction_id", auction_id);
    f("ad_network", ad_network);
  }
};

struct FansPartyBody {
  int scene_id = 0;
  int scene_progress = 0;
  int scene_status = 0;
  int invites_left = 0;
  int clicker_id = 0;

  void Fields(JsonFields& f) {
    f("scene_id", scene_id);
    f("scene_progress", scene_progress);
    f("scene_status", scene_status);
    f("invites_left", invites_left);
    f("clicker_id", clicker_id);
  }
};

struct DownloadBundleBody {
  int party_id = 0;
  std::string url{};
  bool is_successful = false;
  std::string start_at{};  // Unix milliseconds, in decimal.
  std::string end_at{};

  void Fields(JsonFields& f) {
    f("party_id", party_id);
    f("url", url);
    f("is_successful", is_successful);
    f("start_at", start_at);
    f("end_at", end_at);
  }
};

}  // namespace mm
