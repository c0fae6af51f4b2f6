#include "core/data/stored_documents_read_ahead.h"

#include <algorithm>

#include "platform/preferences.h"

namespace mm {
namespace {

// The record read from `text` under `key`, const or not as `read` is; null when there is none.
template <typename Records>
auto* FindIn(Records& read, std::string_view key, std::string_view text) {
  const auto found = std::ranges::find(read, key, &StoredDocumentsReadAhead::Record::key);
  return found != read.end() && found->document.text == text ? &*found : nullptr;
}

}  // namespace

std::vector<StoredDocumentsReadAhead::Record> StoredDocumentsReadAhead::Read(
    const Preferences& prefs, std::span<const StoredRecordReader> readers) {
  std::vector<Record> read;
  read.reserve(readers.size());
  for (const StoredRecordReader& reader : readers) {
    if (!prefs.HasKey(reader.key)) continue;
    ParsedJson document = ParsedJson::Of(prefs.GetString(reader.key));
    std::any typed = document.json ? reader.read(*document.json) : std::any();
    read.push_back({reader.key, std::move(document), MadeAhead<std::any>(std::move(typed))});
  }
  return read;
}

const ParsedJson* StoredDocumentsReadAhead::Find(std::string_view key,
                                                 std::string_view text) const {
  const Record* read = FindIn(_read, key, text);
  // A record kept as written was never parsed: a read of it parses the text itself.
  return read && !read->isKept ? &read->document : nullptr;
}

StoredDocumentsReadAhead::Record* StoredDocumentsReadAhead::FindRecord(std::string_view key,
                                                                       std::string_view text) {
  return FindIn(_read, key, text);
}

}  // namespace mm
