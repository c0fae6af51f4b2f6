#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "kit/palette.h"

namespace mm::kit {

// An empty node to gather others under.
Node& Group(Node& parent, const Spot& spot = {});
// An empty node that fills its parent.
Node& Fill(Node& parent, std::string name = {});
Row& RowOf(Node& parent, float spacing, const Spot& spot = {});
Column& ColumnOf(Node& parent, float spacing, const Spot& spot = {});

Image& Picture(Node& parent, Sprite sprite, const Spot& spot = {});
// With a width in `spot` the text shrinks (or wraps, if the style does) to fit.
Text& Label(Node& parent, std::string text, const TextStyle& style = TitleText(),
            const Spot& spot = {});
// Body text, wrapped to the inside of a popup unless `spot` has a width.
Text& Paragraph(Node& parent, std::string text, const Spot& spot = {});

// Nine-sliced surfaces.
enum class Surface {
  // The inside of a popup.
  Cream,
  // Cream with an ink outline, for the bars over a board.
  OutlinedCream,
  // A row or tile on cream.
  White,
  // A pale well for an icon on white or cream.
  Lavender,
  // A violet frame with its lip and gloss.
  Frame,
  // Ink with a light rim: tiles and pills on a dark ground.
  Dark,
  // Night with a light rim: top and bottom bars.
  Bar,
  // Black with a gold rim.
  Vip,
  // Flat white, to be coloured.
  Plain,
};
Image& Panel(Node& parent, Surface surface, const Spot& spot);
// A popup's violet frame (black and gold for VIP), whose opaque middle leaves out what is drawn
// under it there while it shows whole.
Image& PopupFrame(Node& parent, bool vip, const Spot& spot = {});
// A card of a popup's make: its frame around a cream inside.
Image& FramedPanel(Node& parent, const Spot& spot, bool vip = false);
Sprite SlabSprite(const Hue& hue);
Sprite DiscSprite(const Hue& hue);
// The glossy pill that fills a bar.
Sprite BarFillSprite(const Hue& hue);
// A column on a surface that grows with it, such as a section of a long page. `spot.width` is the
// surface's width; the column's padding keeps its content off the edge.
Column& PanelColumn(Node& parent, Surface surface, const Spot& spot, LayoutOptions options);
// The glossy rounded slab of a button, in any hue.
Image& Slab(Node& parent, const Hue& hue, const Spot& spot);
// The glossy disc of a round button; `spot.width` is its diameter.
Image& Disc(Node& parent, const Hue& hue, const Spot& spot);

// Darkens all of `parent` and takes the pointer; it fades in.
Node& Dimmer(Node& parent);
// The night gradient with soft lights, over all of `parent`; it takes the pointer.
Node& NightBackdrop(Node& parent);

// The spot, with the sides that it leaves at 0 taken from `size`.
Spot WithDefaultSize(Spot spot, Vec2 size);

}  // namespace mm::kit
