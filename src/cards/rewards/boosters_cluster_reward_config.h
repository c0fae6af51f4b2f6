#pragma once

#include <string>

namespace mm {

// One icon of a booster cluster and the amount shown beside it.
struct BoostersClusterRewardConfig {
  int Amount = 0;
  std::string Icon;
};

}  // namespace mm
