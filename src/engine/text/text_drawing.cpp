/*
 * Draws a laid-out text and asks for the glyphs and pictures it needs at their size on the screen.
 * Drawing first fills the layout's placed entries with what the libraries have, then paints from
 * those entries layer by layer. The lookup is skipped while the scale stays the same and nothing
 * is awaited. Asking ahead walks the same characters at sizes worked out the same way, but leaves
 * the placed entries alone.
 */
#include <algorithm>

#include "engine/core/app.h"
#include "engine/draw/painter.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_library.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"

namespace mm {
namespace {

// The size on the screen of the layout's character at `index`, in pixels.
float PixelsOf(const TextLayout& layout, size_t index, float pixelsPerUnit) {
  // A size of 40 in a text shrunk to 0.95, at 2 pixels per unit, makes 76 pixels.
  const TextCharacter& character = layout.text.characters[index];
  return layout.text.runs[character.run].style.size * layout.scale * pixelsPerUnit;
}

// The pixels per natural unit of an emoji's picture drawn at a character's size.
float PicturePixels(const PictureAsset& asset, float characterPixels) {
  // The longer side fills the picture's square: at 50 pixels, a picture of 100 by 80 gets 50 * 1.2
  // / 100 = 0.6 pixels per unit.
  const Vec2 natural = asset.naturalSize;
  return characterPixels * TextLayout::kPictureSize / std::max(natural.x, natural.y);
}

void LookUpRasters(TextLayout& layout, App& app, float pixelsPerUnit) {
  // Stores the new scale and compares the old one in one step. A fresh layout holds 0, so its
  // first draw does look up.
  if (std::exchange(layout.rasterPixelsPerUnit, pixelsPerUnit) == pixelsPerUnit) return;
  bool isWaiting = false;
  for (size_t i = 0; i < layout.placed.size(); ++i) {
    const TextCharacter& character = layout.text.characters[i];
    const TextStyle& style = layout.text.runs[character.run].style;
    const float pixels = PixelsOf(layout, i, pixelsPerUnit);
    TextLayout::Placed& placed = layout.placed[i];
    // While a worker makes a character at its new size, it shows at another one.
    const auto lookUp = [&](float outline, std::shared_ptr<const Glyph>& shown) {
      GlyphLookup found = app.Glyphs().Find(style.typeface, character.letter, pixels, outline);
      if (found.glyph || !found.isWaiting) shown = std::move(found.glyph);
      isWaiting |= found.isWaiting;
    };
    // Spaces and line breaks fail this test, and so do pictures, whose letter is 0.
    if (character.letter > ' ') {
      lookUp(0, placed.fill);
      if (style.outline > 0) lookUp(style.outline, placed.outline);
    } else if (app.Pictures().Exists(character.picture)) {
      // An emoji that the font lacks may come from a player, so it is left out and is no fault.
      placed.asset = app.Pictures().Require(character.picture);
      placed.raster = app.Pictures().Raster(placed.asset, PicturePixels(*placed.asset, pixels));
      isWaiting |= placed.asset->IsUnderway();
    }
  }
  // A character or a picture still being made is asked for again in the next frame.
  if (isWaiting) layout.rasterPixelsPerUnit = 0;
}

// One character where it stands in its node.
struct Stamp {
  // Borrowed from the layout, so a stamp must not outlive the call that draws it.
  const TextLayout::Placed& placed;
  const TextRun& run;
  Vec2 pen;
  float size;
  Color nodeColor;

  Rect BoxOf(const Glyph& glyph, float drop = 0) const {
    // y points up, so a drop is subtracted: 0.05 at a size of 40 lowers the box by 2 units.
    const Vec2 origin = pen - Vec2(0, drop * size);
    return {origin + glyph.box.min * size, origin + glyph.box.max * size};
  }
};

void DrawFlat(Painter& painter, const Stamp& stamp, const std::shared_ptr<const Glyph>& glyph,
              Color color, float drop) {
  // Passes over a glyph that is not made yet, one without ink, and an outline that the style does
  // not have.
  if (!glyph || !glyph->picture) return;
  painter.Quad(*glyph->picture, stamp.BoxOf(*glyph, drop),
               color.WithAlpha(color.a * stamp.nodeColor.a));
}

void DrawShadow(Painter& painter, const Stamp& stamp) {
  const TextStyle& style = stamp.run.style;
  if (style.shadow == 0) return;
  // An outlined letter casts the shadow of its wider shape; the fill serves when there is no
  // outline to show.
  DrawFlat(painter, stamp, stamp.placed.outline ? stamp.placed.outline : stamp.placed.fill,
           style.shadowColor, style.shadow);
}

void DrawOutline(Painter& painter, const Stamp& stamp) {
  DrawFlat(painter, stamp, stamp.placed.outline, stamp.run.style.outlineColor, 0);
}

void DrawFill(Painter& painter, const Stamp& stamp) {
  const Glyph* glyph = stamp.placed.fill.get();
  if (!glyph || !glyph->picture) return;
  const TextStyle& style = stamp.run.style;
  const Color top = stamp.run.hasOwnColor ? style.color : stamp.nodeColor;
  // Without a bottom colour both ends are the same and the fill is flat. The bottom takes the
  // top's alpha in either case.
  const Color bottom = style.bottomColor.value_or(top).WithAlpha(top.a);
  const auto colorAt = [&](float y) {
    // The blend runs from the baseline to the height of capitals, not over each glyph's own box,
    // so the letters of one size on a line share one gradient. A glyph that ends at half that
    // height gets an even mix at its top, and what hangs below the baseline stays in the bottom
    // colour.
    return Lerp(bottom, top, std::clamp(y / Fonts::kCapHeight, 0.f, 1.f));
  };
  painter.GradientQuad(*glyph->picture, stamp.BoxOf(*glyph), colorAt(glyph->box.max.y),
                       colorAt(glyph->box.min.y));
}

void DrawPicture(Painter& painter, const Stamp& stamp) {
  if (!stamp.placed.raster) return;
  const Vec2 natural = stamp.placed.asset->naturalSize;
  // Centred in the width that the layout gave it and at half the height of capitals, so that it
  // sits level with the letters. At a size of 50, a picture of 100 by 80 is drawn 60 by 48.
  const Vec2 center =
      stamp.pen + Vec2(TextLayout::kPictureSize, Fonts::kCapHeight) * stamp.size / 2.f;
  const Vec2 size =
      natural * (TextLayout::kPictureSize * stamp.size / std::max(natural.x, natural.y));
  painter.Quad(*stamp.placed.raster, Rect::Around(center, size),
               kWhite.WithAlpha(stamp.nodeColor.a));
}

}  // namespace

// The typefaces, sizes and outlines must stay the same as in LookUpRasters, or drawing would ask
// for other glyphs than those made ahead. The answers are dropped here, and the layout's stored
// scale is untouched, so the first draw still looks everything up.
void Text::AskForGlyphs(float pixelsPerUnit) {
  if (_text.empty()) return;
  const TextLayout& layout = LaidOut(RequestedSize());
  App& app = Application();
  for (size_t i = 0; i < layout.placed.size(); ++i) {
    const TextCharacter& character = layout.text.characters[i];
    const TextStyle& style = layout.text.runs[character.run].style;
    const float pixels = PixelsOf(layout, i, pixelsPerUnit);
    if (character.letter > ' ') {
      app.Glyphs().Find(style.typeface, character.letter, pixels, 0, Asking::Ahead);
      if (style.outline > 0)
        app.Glyphs().Find(style.typeface, character.letter, pixels, style.outline, Asking::Ahead);
    } else if (app.Pictures().Exists(character.picture)) {
      const std::shared_ptr<PictureAsset> asset = app.Pictures().Require(character.picture);
      app.Pictures().Raster(asset, PicturePixels(*asset, pixels), Asking::Ahead);
    }
  }
}

void Text::Draw(Painter& painter) {
  const Rect& rect = painter.NodeRect();
  // Returns before the lookup, so a text out of sight asks for no glyphs.
  if (_text.empty() || !painter.CanSee(rect)) return;
  TextLayout& layout = LaidOut(RequestedSize());
  LookUpRasters(layout, Application(),
                _rasterScale.Follow(painter.PixelsPerUnit(), painter.RestingPixelsPerUnit(),
                                    painter.Frame()));

  const Vec2 alignment =
      Vec2(static_cast<float>(_style.align), static_cast<float>(_style.verticalAlign)) / 2.f;
  // Shares out the room left over: an alignment of 1 puts a block 200 wide 50 units into a node
  // 300 wide. The y part is turned round because the block hangs down from the top.
  const Vec2 topLeft =
      rect.At(Anchor::TopLeft) + (rect.Size() - layout.size) * alignment * Vec2(1, -1);
  // A negative count turns into a huge unsigned one, so the minimum is the whole text. The layout
  // is always that of the whole, so letters do not move as more are shown.
  const size_t shown = std::min<size_t>(_visibleCharacters, layout.placed.size());
  // Layer by layer, so that no outline covers the letter before it.
  for (const auto draw : {DrawShadow, DrawOutline, DrawFill, DrawPicture}) {
    for (size_t i = 0; i < shown; ++i) {
      const TextRun& run = layout.text.runs[layout.text.characters[i].run];
      // The pens were scaled when the text was laid out, but the run's size was not, so the
      // shrinking is applied to it here.
      draw(painter, {layout.placed[i], run, topLeft + layout.placed[i].pen,
                     run.style.size * layout.scale, OwnColor()});
    }
  }
}

}  // namespace mm
