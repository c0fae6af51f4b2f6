#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/backend/json_serialization.h"
#include "core/data/stored_documents_read_ahead.h"
#include "engine/core/object.h"
#include "platform/preferences.h"

namespace mm {

// The model stored as JSON under a preference key; nothing when the key is absent or (logged)
// unreadable.
template <typename T>
std::optional<T> LoadJson(const Object& context, std::string_view key) {
  if (!context.Prefs().HasKey(key)) return std::nullopt;
  const std::string text = context.Prefs().GetString(key);
  if (const Ref<StoredDocumentsReadAhead> ahead = context.Find<StoredDocumentsReadAhead>()) {
    if (std::optional<T> record = ahead->Take<T>(key, text)) return record;
    if (const ParsedJson* parsed = ahead->Find(key, text)) {
      return JsonSerializationOption::Deserialize<T>(context, *parsed);
    }
  }
  return JsonSerializationOption::Deserialize<T>(context, text);
}

template <typename T>
T LoadJsonOr(const Object& context, std::string_view key, T fallback = {}) {
  return LoadJson<T>(context, key).value_or(std::move(fallback));
}

// A stored list of records, of which each readable one is kept: a damaged record loses only its
// own part of the player's progress, not the whole list's.
template <typename T>
std::vector<T> LoadJsonList(const Object& context, std::string_view key) {
  if (auto whole = LoadJson<std::vector<T>>(context, key)) return std::move(*whole);
  std::vector<T> readable;
  const std::optional<Json> json = Json::Parse(context.Prefs().GetString(key));
  for (const Json& item : json ? json->Items() : std::vector<Json>{}) {
    if (auto record = item.As<T>()) readable.push_back(std::move(*record));
  }
  return readable;
}

template <typename T>
void SaveJson(const Object& context, std::string_view key, const T& model) {
  context.Prefs().SetString(key, ToJson(model));
}

// Keeps one model as JSON under one preference key:
//
//   IDataStorage<UserCardsDto> _storage{*this, "user_cards"};
//   UserCardsDto cards = _storage.Load().value_or(Defaults());
template <typename T>
class IDataStorage {
 public:
  IDataStorage(const Object& owner, std::string key) : _owner(owner), _key(std::move(key)) {}

  void Save(const T& model) const { SaveJson(_owner, _key, model); }
  // Nothing when the key is absent or unreadable.
  std::optional<T> Load() const { return LoadJson<T>(_owner, _key); }
  bool IsDataAvailable() const { return _owner.Prefs().HasKey(_key); }
  void DeleteData() const { _owner.Prefs().DeleteKey(_key); }

 private:
  const Object& _owner;
  std::string _key;
};

}  // namespace mm
