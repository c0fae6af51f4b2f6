/*
 * Describes the rows of a restored account's progress, with each Fields method tying members to
 * their JSON keys.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/json.h"

namespace mm {

struct ResponseTasks {
  int task_id = 0;
  // The chosen variant, counted from 1; 0 for none.
  int task_upgrade = 0;

  void Fields(JsonFields& f) {
    f("task_id", task_id);
    f("task_upgrade", task_upgrade);
  }
};

// Both lists are optional because absent and empty differ: without `tasks` the device's tasks stay
// as they are, while an empty list marks them all as not built.
struct ResponseScenes {
  // The ids of the built tasks.
  std::optional<std::vector<int>> tasks;
  std::optional<std::vector<ResponseTasks>> updated_tasks;

  void Fields(JsonFields& f) {
    f("tasks", tasks);
    f("updated_tasks", updated_tasks);
  }
};

struct ResponseGames {
  int game_id = 0;
  int level = 0;

  void Fields(JsonFields& f) {
    f("game_id", game_id);
    f("level", level);
  }
};

struct ResponseBoosters {
  int booster_id = 0;
  int amount = 0;

  void Fields(JsonFields& f) {
    f("booster_id", booster_id);
    f("amount", amount);
  }
};

}  // namespace mm
