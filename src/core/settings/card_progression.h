#pragma once

#include <vector>

#include "platform/json.h"

namespace mm {

// A rung of the ladder on which disco balls unlock mini-games.
struct CardProgression {
  int id = 0;
  int completed_amount = 0;
  int completed_amount_testing = 0;
  std::vector<int> games;  // The first is the game that the rung unlocks.

  void Fields(JsonFields& f) {
    f("id", id);
    f("completed_amount", completed_amount);
    f("completed_amount_testing", completed_amount_testing);
    f("games", games);
  }
};

}  // namespace mm
