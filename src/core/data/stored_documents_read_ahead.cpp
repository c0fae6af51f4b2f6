#include "core/data/stored_documents_read_ahead.h"

#include <algorithm>

#include "platform/preferences.h"

namespace mm {
namespace {

// The largest records that the making of the logic services reads, by what their parsing cost.
constexpr const char* kKeysReadAhead[] = {
    "available_games",    "levels_system",      "current_progression_system", "user_games",
    "current_user_decks", "downloaded_parties", "current_ads_segment_data",   "current_user_cards"};

}  // namespace

std::vector<std::pair<std::string, ParsedJson>> StoredDocumentsReadAhead::Read(
    const Preferences& prefs) {
  std::vector<std::pair<std::string, ParsedJson>> read;
  for (const char* key : kKeysReadAhead) {
    if (prefs.HasKey(key)) read.emplace_back(key, ParsedJson::Of(prefs.GetString(key)));
  }
  return read;
}

const ParsedJson* StoredDocumentsReadAhead::Find(std::string_view key,
                                                 std::string_view text) const {
  const auto found = std::ranges::find(_read, key, &std::pair<std::string, ParsedJson>::first);
  return found != _read.end() && found->second.text == text ? &found->second : nullptr;
}

const ParsedJson* FindReadAhead(const Object& context, std::string_view key,
                                std::string_view text) {
  const Ref<StoredDocumentsReadAhead> ahead = context.Find<StoredDocumentsReadAhead>();
  return ahead ? ahead->Find(key, text) : nullptr;
}

}  // namespace mm
