#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

// The definition of one A/B experiment.
struct ExperimentDto {
  static constexpr int kDrawGroup = -1;

  int id = 0;
  std::string description;  // The name, which selects the effect.
  int defaultGroup = 0;     // Everybody's group, or kDrawGroup to draw by the percentages.
  std::string testData;
  std::vector<int> values;  // The share of players in each group, in percent.

  void Fields(JsonFields& f) {
    f("id", id);
    f("description", description);
    f("default_group", defaultGroup);
    f("test_data", testData);
    f("group_percentages", values);
  }
};

}  // namespace mm
