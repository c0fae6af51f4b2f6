#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// A reply's body read as far as it goes without the app, so that it can be read on the
// transport's thread: the answer of a plain JSON file (`synthesize`), or the envelope's.
struct ReadReply {
  std::optional<ParsedJson> answer;  // Nothing without an envelope, or when the call failed.
  std::optional<std::string> envelopeError;  // Why the body held no envelope.

  static ReadReply Of(std::string_view body, bool synthesize);
};

}  // namespace mm
