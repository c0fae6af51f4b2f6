/*
 * Builds the names of the features' pictures from a kind and a colour, and looks up the paths of
 * their sounds in a fixed table. Pictures follow a naming pattern, so a new kind needs files that
 * match it, while a new sound needs a row in `kSounds`.
 */
#include "games/flood/common/feature_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "games/flood/model/tile_colors.h"

namespace mm::flood {
namespace {

constexpr int kPaintFrames = 3;

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSounds{{
    {"OpenLock", "flood_features/open_lock"},
    {"PaintDropHit", "flood_features/paint_drop_hit"},
    {"PortalActivate", "flood_features/portal_activate"},
    {"BonusMovesCollected", "flood_features/bonus_moves_collected"},
    {"BrushMove", "flood_features/brush_move"},
    {"SprayMove", "flood_features/spray_move"},
}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The parameter is `unsigned char` because `std::tolower` is undefined for negative values,
  // which a plain `char` may hold.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// `Art("portal", "red")` gives "flood_features/portal_red".
std::string Art(std::string_view kind, std::string_view color) {
  return fmt::format("flood_features/{}_{}", kind, color);
}

}  // namespace

void AddFeatureArt(TileBundleData& entry) {
  // The name is compared as spelled, before it is lowered for the paths; an entry that is not
  // listed is left untouched.
  if (std::ranges::find(kTileColorNames, entry.name) == kTileColorNames.end()) return;
  const std::string color = Lower(entry.name);
  entry.portal = Art("portal", color);
  entry.painterVertical = Art("brush_vertical", color);
  entry.painterHorizontal = Art("brush_horizontal", color);
  entry.painterSpray = Art("spray", color);
  entry.painterBucket = Art("bucket", color);
  // Clearing first keeps each list at `kPaintFrames` entries if the same entry is filled twice.
  entry.painterVerticalColorFrames.clear();
  entry.painterHorizontalColorFrames.clear();
  entry.painterSprayColorFrames.clear();
  for (int frame = 0; frame < kPaintFrames; ++frame) {
    entry.painterVerticalColorFrames.push_back(Art(fmt::format("paint_{}", frame), color));
    // Vertical and horizontal brushes share the "paint" frames; only the spray has its own, "can".
    entry.painterHorizontalColorFrames.push_back(Art(fmt::format("paint_{}", frame), color));
    entry.painterSprayColorFrames.push_back(Art(fmt::format("can_{}", frame), color));
  }
}

std::string FeatureSoundPath(std::string_view name) {
  // The match is exact, case included.
  const auto found =
      std::ranges::find(kSounds, name, &std::pair<std::string_view, std::string_view>::first);
  return found == kSounds.end() ? std::string() : std::string(found->second);
}

}  // namespace mm::flood
