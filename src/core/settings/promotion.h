#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/settings/consts.h"
#include "core/settings/store_item.h"
#include "platform/json.h"

namespace mm {

// Addresses on the content server.
struct PromotionAssets {
  std::string homeIcon;
  std::string banner;
  std::string poster;
  std::string button;
  std::string goalIcon;     // Piggy banks only: the coin that flies in.
  std::string altHomeIcon;  // Piggy banks only: the icon at the cap.

  void Fields(JsonFields& f) {
    f("home_icon", homeIcon);
    f("banner", banner);
    f("poster", poster);
    f("button", button);
    f("goal_icon", goalIcon);
    f("alt_home_icon", altHomeIcon);
  }
};

// An offer for a limited time, or a piggy bank that won levels fill.
struct Promotion {
  int promotionId = 0;
  std::string name;
  PROMOTION_TYPE type = PROMOTION_TYPE::REGULAR;
  int purchaseAmount = 0;  // Purchases left.
  bool userHasSeen = false;
  bool shownInHome = false;
  float durationLeft = 0;
  std::optional<DateTime> endDate;     // Fixed on the device, from the first `durationLeft`.
  std::optional<StoreItem> storeItem;  // Present in every displayable promotion.
  PromotionAssets assets;
  std::vector<TOURNAMENT_TYPE> tournamentTypes;  // With VIP in it, offered in VIP mode only.
  int currentCashSum = 0;
  int bonusCash = 0;
  int maxCashAmount = 0;
  bool isBankedFull = false;  // The bank was at its cap already when a level was won.

  bool IsBanked() const { return type == PROMOTION_TYPE::BANKED; }

  void Fields(JsonFields& f) {
    f("promotion_id", promotionId);
    f("name", name);
    f("type", type);
    f("purchase_amount", purchaseAmount);
    f("userHasSeen", userHasSeen);
    f("shownInHome", shownInHome);
    f("duration_left", durationLeft);
    EndDateField(f);
    f("store_item", storeItem);
    f("assets", assets);
    f("tournament_types", tournamentTypes);
    f("initial_sum", currentCashSum);
    f("bonus_cash", bonusCash);
    f("cash_amount_cap", maxCashAmount);
    f("isBankedFull", isBankedFull);
  }

 private:
  // Written with the zone's offset, so that the deadline holds when the player travels.
  void EndDateField(JsonFields& f);
};

// The service and the screens share one record, so that each sees what the other changes.
using PromotionPtr = std::shared_ptr<Promotion>;
using PromotionList = std::vector<PromotionPtr>;

// The first promotion with that id, or null.
PromotionPtr FindPromotion(const PromotionList& list, int promotionId);

}  // namespace mm
