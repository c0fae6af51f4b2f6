#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/backend/json_serialization.h"
#include "engine/core/object.h"

namespace mm {

class Preferences;

// The stored records that the logic services read as they are made, all in one frame, parsed on
// the thread that makes the app while the window opens: parsing them took a millisecond of that
// frame. A read takes a document only while the preferences still hold the text that it was
// parsed from, so what it finds is what it would have parsed itself.
class StoredDocumentsReadAhead : public Object {
 public:
  // Parses each of those keys that the preferences hold. Touches nothing but what it reads.
  static std::vector<std::pair<std::string, ParsedJson>> Read(const Preferences& prefs);

  explicit StoredDocumentsReadAhead(std::vector<std::pair<std::string, ParsedJson>> read)
      : _read(std::move(read)) {}

  // The document parsed from `text` under `key`; null when none was, or it was parsed from another.
  const ParsedJson* Find(std::string_view key, std::string_view text) const;

 private:
  std::vector<std::pair<std::string, ParsedJson>> _read;
};

// The document that `context`'s read-ahead holds for that key and text, if any.
const ParsedJson* FindReadAhead(const Object& context, std::string_view key, std::string_view text);

}  // namespace mm
