/*
 * Builds the library of tile colours, one entry for each colour name, by walking the names and the
 * shades table in step. An entry keeps its name as given, but its picture paths are formed from a
 * lower-case copy. Only path strings are made here.
 */
#include "games/flood/views/tile_art.h"

#include <fmt/format.h>

#include <array>

#include "games/flood/model/tile_colors.h"

namespace mm::flood {
namespace {

// Rows of the table below pair with kTileColorNames by position, so reordering either one alone
// gives colours the wrong shades.
struct Shades {
  Color color, light, dark;
};

// Red and blue sit in the middle, yellow and orange high and green and purple low, so that no two
// colours share both their hue and their lightness.
constexpr std::array<Shades, kTileColorNames.size()> kShades{{
    {Color::Hex(0xEE3B4E), Color::Hex(0xFF8585), Color::Hex(0xA11A2C)},
    {Color::Hex(0xFF9A1F), Color::Hex(0xFFC46B), Color::Hex(0xB95A00)},
    {Color::Hex(0xFFD83A), Color::Hex(0xFFF09A), Color::Hex(0xB98A00)},
    {Color::Hex(0x2FA83A), Color::Hex(0x8CEB4B), Color::Hex(0x176B22)},
    {Color::Hex(0x2A86F0), Color::Hex(0x62D0FF), Color::Hex(0x1650A8)},
    {Color::Hex(0x7A3FE0), Color::Hex(0xB78BFF), Color::Hex(0x3C1A8F)},
}};

std::vector<std::string> Frames(std::string_view painter, std::string_view color) {
  std::vector<std::string> frames;
  for (int frame = 0; frame < tile_art::kPainterColorFrames; ++frame) {
    // Frames count from 0: painter "spray" with colour "red" gives flood/painters/spray_red_0 up
    // to spray_red_2.
    frames.push_back(fmt::format("flood/painters/{}_{}_{}", painter, color, frame));
  }
  return frames;
}

TileBundleData EntryFor(std::string_view name, const Shades& shades) {
  const std::string color = fmt::format("{}", name);
  std::string lower = color;
  // Lowers one byte at a time, which suits plain ASCII names.
  for (char& c : lower)
    c = static_cast<char>(std::tolower(c));
  // The bucket gets a single picture and no frames, unlike the other three painters.
  return {
      .name = color,
      .color = shades.color,
      .lightColor = shades.light,
      .darkColor = shades.dark,
      .sprite = fmt::format("flood/icons/{}", lower),
      .painterVertical = fmt::format("flood/painters/vertical_{}", lower),
      .painterVerticalColorFrames = Frames("vertical", lower),
      .painterHorizontal = fmt::format("flood/painters/horizontal_{}", lower),
      .painterHorizontalColorFrames = Frames("horizontal", lower),
      .painterSpray = fmt::format("flood/painters/spray_{}", lower),
      .painterSprayColorFrames = Frames("spray", lower),
      .painterBucket = fmt::format("flood/painters/bucket_{}", lower),
      .portal = fmt::format("flood/portals/{}", lower),
  };
}

}  // namespace

TileLibrary GameTileLibrary() {
  std::vector<TileBundleData> entries;
  for (size_t i = 0; i < kTileColorNames.size(); ++i) {
    entries.push_back(EntryFor(kTileColorNames[i], kShades[i]));
  }
  return TileLibrary(std::move(entries));
}

}  // namespace mm::flood
