#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

struct DropRate {
  int card_id = 0;
  float value = 0;  // The highest roll, of 100, that still draws this tier.

  void Fields(JsonFields& f) {
    f("card_id", card_id);
    f("value", value);
  }
};

struct GuaranteedAmount {
  int card_id = 0;
  int value = 0;

  void Fields(JsonFields& f) {
    f("card_id", card_id);
    f("value", value);
  }
};

struct UpgradeData {
  int price = 0;
  int upgrade_price = 0;
  int upgrade_price_on_refill = 0;
  std::string description;

  void Fields(JsonFields& f) {
    f("price", price);
    f("upgrade_price", upgrade_price);
    f("upgrade_price_on_refill", upgrade_price_on_refill);
    f("description", description);
  }
};

// A row of "pack_settings": a pack of cards and the odds of each tier in it.
struct Pack {
  int type = 0;
  std::string name;
  int amount = 0;
  std::vector<DropRate> drop_rates;
  std::vector<GuaranteedAmount> guaranteed_amount;
  UpgradeData upgrade_details;

  void Fields(JsonFields& f) {
    f("type", type);
    f("name", name);
    f("amount", amount);
    f("drop_rates", drop_rates);
    f("guaranteed_amount", guaranteed_amount);
    f("upgrade_details", upgrade_details);
  }
};

}  // namespace mm
