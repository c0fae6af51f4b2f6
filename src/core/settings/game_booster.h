#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

// What a booster does in one game. A game offers only boosters that have a row for it.
struct BoosterDescription {
  int game_id = 0;
  std::string description;
  std::string action;

  void Fields(JsonFields& f) {
    f("game_id", game_id);
    f("description", description);
    f("action", action);
  }
};

struct GameBooster {
  int id = 0;
  std::string name;
  int cost = 0;
  int amount = 0;
  int unlock_at = 0;  // In disco balls.
  int status = 0;     // A BOOSTER_STATUS.
  // The texts for the game last asked about, copied from `booster_description`.
  std::string description;
  std::string action;
  std::vector<BoosterDescription> booster_description;

  void Fields(JsonFields& f) {
    f("id", id);
    f("name", name);
    f("cost", cost);
    f("amount", amount);
    f("unlock_at", unlock_at);
    f("status", status);
    f("description", description);
    f("action", action);
    f("booster_description", booster_description);
  }
};

// One line of the inventory as the backend sees it.
struct UserBooster {
  int id = 0;
  int amount = 0;

  void Fields(JsonFields& f) {
    f("id", id);
    f("amount", amount);
  }
};

}  // namespace mm
