/*
 * Paints one band of a party's scene for a given state, and builds a text that changes when the
 * ingredients of that picture change. Both jobs take their props from the same ordered list, so
 * the recipe follows what is painted. Painting goes through that list from back to front, and a
 * picture that can't be found ends it with an exception.
 */
#include "tools/bake_content/party_picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace mm {
namespace {

constexpr Vec2 kBandSize{kBackdropWidth, kPartyBandHeight};
constexpr float kPixelsPerUnit = 0.75f;
constexpr Color kLockedTint{0.42f, 0.36f, 0.62f, 1};

std::vector<PartyProp> PropsOf(const PartyLayout& layout, PartyState state) {
  std::vector<PartyProp> props = layout.scenery;
  for (const TaskLayout& task : layout.tasks) {
    // Tasks add props in the Full state alone, and then just those of their first look.
    if (state != PartyState::Full || task.looks.empty()) continue;
    props.insert(props.end(), task.looks[0].props.begin(), task.looks[0].props.end());
  }
  // The sort is stable, so props of equal depth keep their order: scenery before task props.
  std::ranges::stable_sort(props, {}, &PartyProp::Depth);
  // Inserted after the sort, so that the backdrop lies under everything whatever the depths are.
  props.insert(props.begin(), {.picture = layout.backdrop,
                               .x = kBackdropWidth / 2,
                               .y = kBackdropHeight,
                               .height = kBackdropHeight});
  return props;
}

// Props are painted upright: at this size their tilt is not missed.
void Paint(Bitmap& canvas, const PictureSource& source, const PartyProp& prop, PartyState state) {
  const float scale = prop.height / source.naturalSize.y * kPixelsPerUnit;
  const Vec2i size(glm::round(source.naturalSize * scale));
  Bitmap picture = source.Rasterize(scale);
  // Rasterizing may round to another size, and the flip and the placing below count on exactly
  // this one.
  if (picture.size != size) picture = picture.Resized(size);
  for (int y = 0; prop.flip && y < size.y; ++y) {
    std::reverse(&picture.At(0, y), &picture.At(0, y) + size.x);
  }
  const float top = state == PartyState::Full ? kBuiltPartyBandTop : kEmptyPartyBandTop;
  const Color tint = state == PartyState::Locked ? kLockedTint : kWhite;
  const Vec2i foot(Vec2(prop.x, prop.y - top) * kPixelsPerUnit);
  // A prop's x and y mark the middle of its bottom edge, while Overlay is given the top left
  // corner.
  canvas.Overlay(picture, foot - Vec2i(size.x / 2, size.y), tint);
}

}  // namespace

Bitmap PaintParty(PictureFinder& finder, const PartyLayout& layout, PartyState state) {
  Bitmap canvas(Vec2i(kBandSize * kPixelsPerUnit));
  for (const PartyProp& prop : PropsOf(layout, state)) {
    const auto source = finder.Find(prop.picture);
    if (!source) throw std::runtime_error(prop.picture + " is no picture");
    Paint(canvas, *source, prop, state);
  }
  return canvas;
}

std::string PartyRecipe(PictureFinder& finder, const PartyLayout& layout) {
  // The band's measures are constants of the code and not part of the layout, so they are added
  // here.
  std::string recipe = ToJson(layout) + fmt::format("{} {} {}", kBuiltPartyBandTop,
                                                    kEmptyPartyBandTop, kPartyBandHeight);
  // Full holds the props of the other two states as well, so one recipe serves all three.
  for (const PartyProp& prop : PropsOf(layout, PartyState::Full)) {
    recipe += finder.Describe(prop.picture, "pictures/");
  }
  return recipe;
}

}  // namespace mm
