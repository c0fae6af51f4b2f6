#pragma once

#include "engine/core/object.h"

namespace mm {

// Refreshes the stored board list from the content server. The new list is played from the next
// start on.
class BoardSettings : public Object {
 public:
  static constexpr const char* ENVIRONMENT = "production";

 private:
  void OnCreate() override { UpdateBoardSettings(); }
  Task<> UpdateBoardSettings();
};

}  // namespace mm
