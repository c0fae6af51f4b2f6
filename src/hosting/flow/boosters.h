#pragma once

#include <vector>

#include "core/settings/game_booster.h"
#include "engine/core/object.h"

namespace mm {

// The player's boosters. `GameManager` spends, buys and unlocks them.
class Boosters : public Object {
 public:
  void LoadSettings();
  void SaveSettings() const;
  void SetBoosters(std::vector<GameBooster> boosters);
  std::vector<GameBooster>& GetBoosters() { return game_boosters; }
  std::vector<UserBooster> GetUserBoostersData() const;
  // Null for an unknown id.
  GameBooster* FindBooster(int id);

 private:
  void OnCreate() override { LoadSettings(); }

  std::vector<GameBooster> game_boosters;
};

}  // namespace mm
