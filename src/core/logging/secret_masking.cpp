#include "core/logging/secret_masking.h"

#include <algorithm>

#include "platform/strings.h"

namespace mm {
namespace {

constexpr std::string_view kMask = "***";
constexpr std::string_view kSecretSuffix = "token";
// Anything shorter is no real token, and would be found inside ordinary words.
constexpr size_t kShortestToken = 8;

// Where the value starts when a name ends at `nameEnd`; npos when no value follows.
size_t ValueStart(std::string_view text, size_t nameEnd) {
  const std::string_view rest = text.substr(nameEnd);
  if (rest.starts_with('=')) return nameEnd + 1;
  const std::string_view joint = rest.substr(0, rest.find_first_not_of("\\\": "));
  const bool opensString = Contains(joint, ":") && joint.ends_with('"');
  const bool isEmptyString = std::ranges::count(joint, '"') > 2;
  return opensString && !isEmptyString ? nameEnd + joint.size() : std::string_view::npos;
}

}  // namespace

std::string MaskSecrets(std::string_view text, std::string_view sessionToken) {
  std::string masked(text);
  if (sessionToken.size() >= kShortestToken) masked = ReplaceAll(masked, sessionToken, kMask);

  for (size_t at = masked.find(kSecretSuffix); at != std::string::npos;
       at = masked.find(kSecretSuffix, at + 1)) {
    const size_t start = ValueStart(masked, at + kSecretSuffix.size());
    if (start == std::string::npos) continue;
    const size_t end = std::min(masked.find_first_of("\\\"& \n", start), masked.size());
    masked.replace(start, end - start, kMask);
  }
  return masked;
}

std::string WithoutQuotedInput(std::string_view parserError) {
  return std::string(parserError.substr(0, parserError.find("; last read")));
}

}  // namespace mm
