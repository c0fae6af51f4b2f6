#include "core/backend/response_data.h"

#include "platform/strings.h"

namespace mm {
namespace {

// More than any screen shows of a player's, a friend's, a team's or an event's name.
constexpr int kNameCharacters = 64;
// More than any other text needs, such as an address or a token.
constexpr int kTextCharacters = 2048;

bool IsName(std::string_view member) { return ToLower(member).ends_with("name"); }

}  // namespace

std::string ResponseData::Answer() const {
  std::optional<Json> answer = Json::Parse(payload);
  if (!answer) return payload;
  bool isCut = false;
  answer->EditTexts([&isCut](std::string_view member, std::string& text) {
    const int most = IsName(member) ? kNameCharacters : kTextCharacters;
    if (Utf8Length(text) <= most) return;
    text = Utf8Prefix(text, most);
    isCut = true;
  });
  // Most answers have nothing to cut, and are passed on as they came.
  return isCut ? answer->Dump() : payload;
}

}  // namespace mm
