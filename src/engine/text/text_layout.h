#pragma once

#include <memory>

#include "engine/text/markup.h"

namespace mm {

class Fonts;
class Region;
struct Glyph;
struct PictureAsset;

// A text broken into lines and fitted to a box.
struct TextLayout {
  // The side of an inline picture, in multiples of the font's size.
  static constexpr float kPictureSize = 1.2f;

  struct Placed {
    // On the baseline, from the top left of the block; y points up.
    Vec2 pen{0};
    // What drawing has looked up so far.
    std::shared_ptr<const Glyph> fill, outline;
    std::shared_ptr<PictureAsset> asset;
    std::shared_ptr<Region> raster;
  };

  StyledText text;
  // One for each character.
  std::vector<Placed> placed;
  Vec2 size{0};
  // How far the text had to shrink.
  float scale = 1;
  float rasterPixelsPerUnit = 0;
};

// A side of `box` that is 0 sets no limit.
TextLayout LayOutText(StyledText text, Fonts& fonts, Vec2 box, bool wrap);

}  // namespace mm
