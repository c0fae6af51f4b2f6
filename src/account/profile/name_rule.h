#pragma once

#include <string_view>

namespace mm {

// A player's name: two characters at least, not only blanks, and nothing but the letters A to Z
// of either case, digits, spaces and underscores. The input field sets the longest.
bool IsValidPlayerName(std::string_view name);

}  // namespace mm
