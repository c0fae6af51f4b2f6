#include "core/settings/stored_parties.h"

#include "core/data/data_storage.h"

namespace mm {
namespace {

constexpr char kScenesKey[] = "user_scenes";

}  // namespace

const std::vector<UserScene>& StoredParties::Read() const {
  // Compared where the store holds it: the home's first frame, and each party that the server's
  // metadata replaces, read the list again, and each read copied its whole text to compare it.
  const std::string* stored = Prefs().FindString(kScenesKey);
  // An empty text may be no list at all, which a read must not take for the one written.
  if (!stored || stored->empty() || *stored != _text) {
    _scenes = LoadJsonList<UserScene>(*this, kScenesKey);
    _partyTexts.clear();
    _text = stored ? *stored : std::string();
    ++_generation;
  }
  return _scenes;
}

void StoredParties::Adopt(const std::vector<UserScene>& scenes) {
  _text = Prefs().GetString(kScenesKey);
  _scenes = scenes;
  _partyTexts.clear();
  ++_generation;
}

void StoredParties::Write(const std::vector<UserScene>& scenes) {
  std::vector<std::string> partyTexts = PartyTexts(scenes);
  std::string text = Json::ListText(partyTexts);
  Prefs().SetString(kScenesKey, text);
  _scenes = scenes;
  _partyTexts = std::move(partyTexts);
  _text = std::move(text);
  ++_generation;
}

std::vector<std::string> StoredParties::PartyTexts(const std::vector<UserScene>& scenes) const {
  // A party that could not be read leaves the parties read and the texts out of step.
  if (_partyTexts.empty()) {
    auto read = Json::ListItemTexts(_text);
    if (read && read->size() == _scenes.size()) _partyTexts = std::move(*read);
  }
  std::vector<std::string> texts;
  texts.reserve(scenes.size());
  for (size_t i = 0; i < scenes.size(); ++i) {
    const bool isWritten = i < _partyTexts.size() && scenes[i] == _scenes[i];
    texts.push_back(isWritten ? _partyTexts[i] : ToJson(scenes[i]));
  }
  return texts;
}

}  // namespace mm
