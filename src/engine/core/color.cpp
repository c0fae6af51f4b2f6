/*
 * Turns a lower-case colour name or `#` with 3, 6 or 8 hex digits into a colour.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

namespace mm {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
    {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"purple", 0xA020F0}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  for (const auto& [name, rgb] : kNamedColors) {
    if (text == name) return Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Any character that is no hex digit stops the parse early. Too many digits still reach the end,
  // but the switch on length refuses them, as it does a lone `#`.
  if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
  switch (text.size()) {
    case 3:
      // One digit per channel: `#F80` gives 1, 8/15 and 0.
      return Color{(value >> 8) / 15.f, ((value >> 4) & 0xF) / 15.f, (value & 0xF) / 15.f, 1};
    case 6:
      return Hex(value);
    case 8:
      return Hex(value >> 8, (value & 0xFF) / 255.f);
    default:
      return std::nullopt;
  }
}

}  // namespace mm
