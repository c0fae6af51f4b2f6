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

ReadReply ReadReply::Of(std::string_view body, bool synthesize) {
  if (synthesize) return {.answer = ParsedJson::Of(std::string(body))};
  std::string error;
  const std::optional<ResponseData> envelope = FromJson<ResponseData>(body, &error);
  if (!envelope) return {.envelopeError = std::move(error)};
  if (!envelope->IsSuccessful()) return {};
  return {.answer = envelope->Answer()};
}

ParsedJson ResponseData::Answer() const {
  ParsedJson answer = ParsedJson::Of(payload);
  if (!answer.json) return answer;
  bool isCut = false;
  answer.json->EditTexts([&isCut](std::string_view member, std::string& text) {
    const int most = IsName(member) ? kNameCharacters : kTextCharacters;
    if (Utf8Length(text) <= most) return;
    text = Utf8Prefix(text, most);
    isCut = true;
  });
  // Most answers have nothing to cut, and keep their text as it came.
  if (isCut) answer.text = answer.json->Dump();
  return answer;
}

}  // namespace mm
