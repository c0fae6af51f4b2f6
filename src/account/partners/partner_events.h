#pragma once

#include <optional>
#include <string>

namespace mm {

class Preferences;

// What the partners' wrappers have in common.

enum class RetentionDay { Second = 2, Seventh = 7 };

// True once for each partner and day, when the app has been started on that day. The partner is
// the prefix of its preference keys: "af" for "af_sent_day2".
bool TakeRetentionEvent(Preferences& prefs, const std::string& partner, RetentionDay day);

// The number in a price text such as "$4.99".
std::optional<float> PriceAmount(const std::string& priceText);

}  // namespace mm
