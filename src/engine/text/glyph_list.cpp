/*
 * Turns glyph requests into lines of text and back. Reading goes line by line, then field by
 * field, and a field that fails drops its whole line while the other lines still count. Both
 * directions use the same table of typeface names and must agree on the order of the fields.
 */
#include "engine/text/glyph_list.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "platform/strings.h"

namespace mm {
namespace {

// In the order of `Typeface`.
constexpr std::array<std::string_view, 2> kTypefaceNames = {"black", "bold"};
constexpr size_t kFieldsPerLine = 4;

// The whole field has to be a number from 0 up: an empty field, "12px", "-3" and a value too large
// for an int all give nothing.
std::optional<int> ParseNumber(std::string_view field) {
  int number = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
  if (error != std::errc() || end != field.data() + field.size() || number < 0) return std::nullopt;
  return number;
}

std::optional<GlyphRequest> ParseRequest(std::string_view line) {
  const std::vector<std::string> fields = Split(line, ' ');
  if (fields.size() != kFieldsPerLine) return std::nullopt;
  const auto typeface = std::ranges::find(kTypefaceNames, fields[0]);
  const std::optional<int> pixels = ParseNumber(fields[1]);
  const std::optional<int> outline = ParseNumber(fields[2]);
  const std::optional<int> character = ParseNumber(fields[3]);
  if (typeface == kTypefaceNames.end() || !pixels || !outline || !character) return std::nullopt;
  // The name's place in the table is the enum's value, so "bold 48 3 65" becomes typeface 1 at 48
  // pixels with an outline of 3, for the character "A".
  return GlyphRequest{
      .typeface = static_cast<Typeface>(typeface - kTypefaceNames.begin()),
      .character = static_cast<char32_t>(*character),
      .pixels = *pixels,
      .outlinePixels = *outline,
  };
}

}  // namespace

std::vector<GlyphRequest> ParseGlyphList(std::string_view list) {
  std::vector<GlyphRequest> asked;
  for (const std::string& line : Split(list, '\n')) {
    if (auto request = ParseRequest(line)) asked.push_back(*request);
  }
  return asked;
}

std::string GlyphListText(const std::vector<GlyphRequest>& asked) {
  std::string list;
  for (const GlyphRequest& request : asked) {
    // The character goes out as its code, so that a space or a line break among the characters
    // cannot upset the fields.
    list += fmt::format("{} {} {} {}\n", kTypefaceNames[static_cast<size_t>(request.typeface)],
                        request.pixels, request.outlinePixels,
                        static_cast<std::uint32_t>(request.character));
  }
  return list;
}

}  // namespace mm
