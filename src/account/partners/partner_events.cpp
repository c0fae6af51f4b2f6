/*
 * Holds the once-only check for retention events, whose state lives in the preferences, and the
 * reading of price texts.
 */
#include "account/partners/partner_events.h"

#include <regex>

#include "platform/preferences.h"
#include "platform/strings.h"

namespace mm {

bool TakeRetentionEvent(Preferences& prefs, const std::string& partner, RetentionDay day) {
  const std::string dayName = "day" + std::to_string(static_cast<int>(day));
  const std::string sentKey = partner + "_sent_" + dayName;
  // For "af" and Second this needs "retention_day2" and sets "af_sent_day2".
  if (!prefs.HasKey("retention_" + dayName) || prefs.HasKey(sentKey)) return false;
  prefs.SetInt(sentKey, 1);
  return true;
}

std::optional<float> PriceAmount(const std::string& priceText) {
  // Two zero decimals are not matched: "$4.99" gives 4.99, "$5.00" gives 5.
  const std::regex number(R"(\b(\d+(?:\.(?:[^0]\d|\d[^0]))?)\b)");
  std::smatch match;
  if (!std::regex_search(priceText, match, number)) return std::nullopt;
  return ParseFloat(match.str());
}

}  // namespace mm
