#pragma once

#include <string>

#include "core/backend/json_serialization.h"

namespace mm {

// The envelope of every backend reply.
struct ResponseData {
  std::string successful;  // Exactly "true" when the call was performed.
  std::string payload;     // The answer, as JSON text.

  bool IsSuccessful() const { return successful == "true"; }
  // The payload with each of its texts cut to what a screen can show, so that a name of megabytes
  // cannot fill the saved game with its copies; parsed, and as text.
  ParsedJson Answer() const;

  void Fields(JsonFields& f) {
    f("successful", successful);
    f("payload", payload);
  }
};

}  // namespace mm
