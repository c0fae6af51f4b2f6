// The input is a whole save: an object with a member for each preference.

#include "tools/fuzz/common/trial.h"

void mm::fuzz::TryInput(std::string_view input) {
  const std::optional<Json> save = Json::Parse(input);
  if (!save) return;
  Trial trial;
  Preferences& prefs = trial.Game().Prefs();
  prefs.DeleteAll();
  for (const auto& [key, value] : save->Members()) {
    if (value.IsInt()) {
      prefs.SetInt(key, value.AsInt());
    } else if (value.IsNumber()) {
      prefs.SetFloat(key, value.AsFloat());
    } else if (!value.IsNull()) {
      prefs.SetString(key, value.AsString());
    }
  }
  trial.PlayOn();
}
