/*
 * Checks a name byte by byte against a fixed ASCII set, so an accented letter in UTF-8 fails.
 */
#include "account/profile/name_rule.h"

#include <algorithm>

namespace mm {
namespace {

constexpr size_t kShortestName = 2;

bool IsAllowed(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
         c == '_';
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// The blank test matters for names made of spaces alone, which pass the other two.
bool IsValidPlayerName(std::string_view name) {
  return name.size() >= kShortestName && !std::ranges::all_of(name, IsBlank) &&
         std::ranges::all_of(name, IsAllowed);
}

}  // namespace mm
