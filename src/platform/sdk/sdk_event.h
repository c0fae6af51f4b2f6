#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace mm {

using SdkValue = std::variant<std::string, int, double>;
using SdkValues = std::vector<std::pair<std::string, SdkValue>>;

// A named event handed to an outside analytics service, with its parameters in order.
struct SdkEvent {
  std::string name;
  SdkValues values = {};

  bool operator==(const SdkEvent&) const = default;
};

}  // namespace mm
