#pragma once

#include <string>

#include "platform/json.h"

namespace mm {

// The envelope of every backend reply.
struct ResponseData {
  std::string successful;  // Exactly "true" when the call was performed.
  std::string payload;     // The answer, as JSON text.

  bool IsSuccessful() const { return successful == "true"; }

  void Fields(JsonFields& f) {
    f("successful", successful);
    f("payload", payload);
  }
};

}  // namespace mm
