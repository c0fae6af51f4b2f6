#pragma once

#include <any>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/backend/json_serialization.h"
#include "engine/core/made_ahead.h"
#include "engine/core/object.h"
#include "platform/json.h"

namespace mm {

class Preferences;

// A stored record to read ahead: its key, and the reader of the type that its loader reads it as.
// The records' types are the services' own, so the app lists them; here a record is opaque.
struct StoredRecordReader {
  const char* key;
  // The record read from its document, as its loader would read it; empty when the document does
  // not fit, which the loader then finds and logs itself. Runs on the thread that makes the app,
  // so it reads the document alone.
  std::any (*read)(const Json& document);
};

// Reads the record under `key` as a T, as `LoadJson<T>` reads it.
template <typename T>
constexpr StoredRecordReader ReadAheadAs(const char* key) {
  return {key, [](const Json& document) -> std::any {
            std::optional<T> record = ReadDocument<T>(document);
            return record ? std::any(std::move(*record)) : std::any();
          }};
}

// The stored records that the logic services read as they are made, all in one frame, parsed and
// read into their types on the thread that makes the app while the window opens: reading them
// took a millisecond of that frame. A read takes a record or a document only while the
// preferences still hold the text that it was read from, so what it finds is what it would have
// read itself.
class StoredDocumentsReadAhead : public Object {
 public:
  struct Record {
    std::string key;
    ParsedJson document;
    MadeAhead<std::any> typed;  // Holds nothing when the document did not fit.
    // Kept as it was written rather than read: its document holds the text alone, unparsed.
    bool isKept = false;
  };

  // Reads each of those keys that the preferences hold. Touches nothing but what it reads.
  static std::vector<Record> Read(const Preferences& prefs,
                                  std::span<const StoredRecordReader> readers);

  explicit StoredDocumentsReadAhead(std::vector<Record> read) : _read(std::move(read)) {}

  // The document parsed from `text` under `key`; null when none was, or it was parsed from another.
  const ParsedJson* Find(std::string_view key, std::string_view text) const;

  // Keeps a record just written as `text` under `key`, so that the next read of that text takes it
  // without parsing the text: what a read of the text gives, as its writer's fields write it. A
  // read after it is taken parses the text.
  template <typename T>
  void Keep(std::string_view key, std::string text, T record) {
    std::erase_if(_read, [&](const Record& read) { return read.key == key; });
    _read.push_back({.key = std::string(key),
                     .document = {.text = std::move(text)},
                     .typed = MadeAhead<std::any>(std::move(record)),
                     .isKept = true});
  }

  // The record read as a T from `text` under `key`, moved out: a later read of that key finds the
  // document alone. Nothing when none was read, or it was read from another text or as another
  // type.
  template <typename T>
  std::optional<T> Take(std::string_view key, std::string_view text) {
    Record* read = FindRecord(key, text);
    const std::any* typed = read ? read->typed.Find() : nullptr;
    if (!typed || !std::any_cast<T>(typed)) return std::nullopt;
    // Found for that text and of that type, so it holds.
    std::optional<std::any> taken = read->typed.Take([](const std::any&) { return true; });
    return std::move(*std::any_cast<T>(&*taken));
  }

 private:
  Record* FindRecord(std::string_view key, std::string_view text);

  std::vector<Record> _read;
};

}  // namespace mm
