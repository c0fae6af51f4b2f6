/*
 * Splits, joins, wraps, trims, re-cases and parses text byte by byte, without regard to the
 * locale. Scanning narrows a view in place, and results are copied out, so that nothing returned
 * points into the argument. Replacing is a split followed by a join, and wrapping builds its lines
 * from the split words. Only the last two functions heed UTF-8, by telling the bytes that start a
 * code point from those that continue one.
 */
#include "platform/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mm {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\f\v";
constexpr size_t kNowhere = std::string_view::npos;

std::string_view TrimView(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == kNowhere) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// Continuation bytes have the form 10xxxxxx, so of the two bytes C3 A9 only the first counts.
bool StartsCodePoint(char byte) { return (byte & 0xC0) != 0x80; }

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = TrimView(text);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped; "+-5" keeps its plus
  // and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses values out of range, text left over as in "12px", and the "inf" and "nan" that
  // std::from_chars reads as floating-point numbers.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it leaves the text as one piece.
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != kNowhere;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  while (!(text = TrimView(text)).empty()) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
    text.remove_prefix(words.back().size());
  }
  return words;
}

std::string WrapWords(std::string_view text, int lineLength) {
  // At least 1, since a limit of 0 would never shorten the word in the cutting loop below.
  const auto limit = static_cast<size_t>(std::max(lineLength, 1));
  std::vector<std::string> lines{""};
  for (std::string_view word : SplitWords(text)) {
    // With a limit of 3, "abcdefgh" fills the lines "abc" and "def", and "gh" stays in `word` to
    // start the next line, which later words may share.
    for (; word.size() > limit; word.remove_prefix(limit)) {
      if (!lines.back().empty()) lines.emplace_back();
      lines.back() = word.substr(0, limit);
      lines.emplace_back();
    }
    if (word.empty()) continue;
    // The 1 is the joining space: at a limit of 7, "ab cd" has no room for "ef", as 5 + 1 + 2 is
    // 8.
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > limit)
      lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  return Join(lines, "\n");
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so a later piece equal to the first still gets its
    // separator.
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string Trim(std::string_view text) { return std::string(TrimView(text)); }

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != kNowhere;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseNumber<double>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(TrimView(text), "true")) return true;
  if (EqualsIgnoreCase(TrimView(text), "false")) return false;
  return std::nullopt;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::string WithThousands(int64_t number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Goes from the right, so an inserted comma never shifts the places still to come. For -123456
  // it inserts at 4, then stops at 1, which keeps a comma from following the sign.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) {
    text.insert(at, ",");
  }
  return text;
}

int Utf8Length(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCodePoint));
}

std::string Utf8Prefix(std::string_view text, int length) {
  for (size_t at = 0; at < text.size(); ++at) {
    // Cuts only where the next code point starts, so the last one kept has all its bytes; a length
    // of 0 or less gives an empty text.
    if (StartsCodePoint(text[at]) && length-- <= 0) return std::string(text.substr(0, at));
  }
  return std::string(text);
}

}  // namespace mm
