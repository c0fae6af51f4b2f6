#include "core/settings/stored_parties.h"

#include "core/data/data_storage.h"

namespace mm {
namespace {

constexpr char kScenesKey[] = "user_scenes";

}  // namespace

const std::vector<UserScene>& StoredParties::Read() const {
  std::string stored = Prefs().GetString(kScenesKey);
  // An empty text may be no list at all, which a read must not take for the one written.
  if (stored.empty() || stored != _text) {
    _scenes = LoadJsonList<UserScene>(*this, kScenesKey);
    _text = std::move(stored);
    ++_generation;
  }
  return _scenes;
}

void StoredParties::Adopt(const std::vector<UserScene>& scenes) {
  _text = Prefs().GetString(kScenesKey);
  _scenes = scenes;
  ++_generation;
}

void StoredParties::Write(const std::vector<UserScene>& scenes) {
  std::string text = ToJson(scenes);
  Prefs().SetString(kScenesKey, text);
  _scenes = scenes;
  _text = std::move(text);
  ++_generation;
}

}  // namespace mm
