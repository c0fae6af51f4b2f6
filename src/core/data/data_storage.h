#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/backend/json_serialization.h"
#include "engine/services.h"

namespace mm {

// The model stored as JSON under a preference key; nothing when the key is absent or (logged)
// unreadable.
template <typename T>
std::optional<T> LoadJson(std::string_view key) {
  if (!Prefs().HasKey(key)) return std::nullopt;
  return JsonSerializationOption::Deserialize<T>(Prefs().GetString(key));
}

template <typename T>
T LoadJsonOr(std::string_view key, T fallback = {}) {
  return LoadJson<T>(key).value_or(std::move(fallback));
}

template <typename T>
void SaveJson(std::string_view key, const T& model) {
  Prefs().SetString(key, ToJson(model));
}

// Keeps one model as JSON under one preference key:
//
//   IDataStorage<UserCardsDto> _storage{"user_cards"};
//   UserCardsDto cards = _storage.Load().value_or(Defaults());
template <typename T>
class IDataStorage {
 public:
  explicit IDataStorage(std::string key) : _key(std::move(key)) {}

  void Save(const T& model) const { SaveJson(_key, model); }
  // Nothing when the key is absent or unreadable.
  std::optional<T> Load() const { return LoadJson<T>(_key); }
  bool IsDataAvailable() const { return Prefs().HasKey(_key); }
  void DeleteData() const { Prefs().DeleteKey(_key); }

 private:
  std::string _key;
};

}  // namespace mm
