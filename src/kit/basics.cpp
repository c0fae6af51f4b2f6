/*
 * Makes the plain building blocks of the interface: groups, rows, pictures, texts, panels and
 * backdrops. Each helper adds a node to the parent, places it by a Spot and returns a reference to
 * it, so calls can be nested. Larger pieces are made from smaller ones: a FramedPanel is a
 * PopupFrame with a cream Panel inside. In a Spot, a width or height of 0 means that none was
 * given.
 */
#include "kit/basics.h"

#include "engine/core/app.h"
#include "engine/draw/renderer.h"
#include "engine/draw/shapes.h"
#include "kit/effects.h"
#include "kit/motions.h"
#include "kit/popup.h"

namespace mm::kit {
namespace {

// Indexed by Surface, so the order must follow the enum: Dark is 5 and gives "kit/panel_dark".
// Panel sends Frame to PopupFrame and does not read its entry, but the entry keeps the later ones
// in place.
constexpr const char* kSurfaceSprites[] = {
    "kit/panel_cream",    "kit/panel_outlined", "kit/panel_white",
    "kit/panel_lavender", "kit/panel_frame",    "kit/panel_dark",
    "kit/panel_bar",      "kit/panel_vip",      "kit/panel_plain"};

constexpr float kParagraphWidth = 760;
constexpr float kDimSeconds = 0.2f;

// One blurred-looking disc of the night backdrop; its diameter also sets how far and how long it
// drifts.
struct SoftLight {
  Vec2 anchor;
  float diameter;
  Color color;
};

constexpr SoftLight kSoftLights[] = {
    {{0.1f, 0.78f}, 300, Pink.top},   {{0.88f, 0.7f}, 220, Blue.top},
    {{0.5f, 0.84f}, 120, Violet.top}, {{0.94f, 0.3f}, 340, Violet.top},
    {{0.14f, 0.24f}, 200, Blue.top},  {{0.52f, 0.15f}, 170, Pink.top}};

}  // namespace

Node& Group(Node& parent, const Spot& spot) { return Placed(parent.Add(), spot); }

Node& Fill(Node& parent, std::string name) {
  Node& node = Group(parent, {.name = std::move(name)});
  node.Stretch();
  return node;
}

Row& RowOf(Node& parent, float spacing, const Spot& spot) {
  return Placed(parent.Add<Row>(LayoutOptions{.spacing = spacing}), spot);
}

Column& ColumnOf(Node& parent, float spacing, const Spot& spot) {
  return Placed(parent.Add<Column>(LayoutOptions{.spacing = spacing}), spot);
}

Image& Picture(Node& parent, Sprite sprite, const Spot& spot) {
  return Placed(parent.Add<Image>(std::move(sprite)), spot);
}

Text& Label(Node& parent, std::string text, const TextStyle& style, const Spot& spot) {
  return Placed(parent.Add<Text>(std::move(text), style), spot);
}

Text& Paragraph(Node& parent, std::string text, const Spot& spot) {
  Text& paragraph = Label(parent, std::move(text), BodyText(), spot);
  // Only the direct parent is looked at: a paragraph in a group inside a popup gets the general
  // width of 760 unless its spot has one.
  const auto* popup = dynamic_cast<PopupBody*>(&parent);
  if (spot.width == 0) paragraph.SetWidth(popup ? popup->InnerWidth() : kParagraphWidth);
  return paragraph;
}

Image& Panel(Node& parent, Surface surface, const Spot& spot) {
  // A frame must also be registered with the renderer's covers, which PopupFrame does.
  if (surface == Surface::Frame) return PopupFrame(parent, false, spot);
  return Picture(parent, kSurfaceSprites[static_cast<int>(surface)], spot);
}

Image& PopupFrame(Node& parent, bool vip, const Spot& spot) {
  Image& frame = Picture(parent, vip ? "kit/panel_frame_vip" : "kit/panel_frame", spot);
  frame.Application().Drawing().Covers().Add(frame);
  return frame;
}

Image& FramedPanel(Node& parent, const Spot& spot, bool vip) {
  // The frame's rim on three sides, and its deeper lip below.
  constexpr Insets kInside{28, 28, 28, 44};
  Image& card = PopupFrame(parent, vip, spot);
  // The cream is a child of the frame, and the frame is what the caller gets, so content added to
  // the card comes after the cream.
  Panel(card, Surface::Cream, {}).Stretch(kInside);
  return card;
}

namespace {

// Sized by the column that it holds.
class PanelOfColumn : public Node {
 public:
  Ref<Column> column;

 private:
  // Takes the width asked for and the column's height. The column is not yet set while PanelColumn
  // is still building, hence the fallback to the requested size.
  Vec2 ResolveSize(Vec2 requested) const override {
    return column ? Vec2(requested.x, column->Size().y) : requested;
  }
};

}  // namespace

// The holder takes the spot and the surface stretches over it; the column inside gets only the
// width. The column is returned, not the holder, so what is added to it makes the surface grow.
Column& PanelColumn(Node& parent, Surface surface, const Spot& spot, LayoutOptions options) {
  auto& holder = Placed(parent.Add<PanelOfColumn>(), spot);
  Panel(holder, surface, {}).Stretch();
  auto& column = Placed(holder.Add<Column>(options), {.width = spot.width});
  holder.column = column;
  return column;
}

// The three names below are built from the hue's name, so a new hue needs a picture for each kind
// that is used with it.
Sprite SlabSprite(const Hue& hue) { return "kit/slab_" + std::string(hue.name); }
Sprite BarFillSprite(const Hue& hue) { return "kit/fill_" + std::string(hue.name); }
Sprite DiscSprite(const Hue& hue) { return "kit/disc_" + std::string(hue.name); }

Image& Slab(Node& parent, const Hue& hue, const Spot& spot) {
  return Picture(parent, SlabSprite(hue), spot);
}
Image& Disc(Node& parent, const Hue& hue, const Spot& spot) {
  return Picture(parent, DiscSprite(hue), spot);
}

Node& Dimmer(Node& parent) {
  Node& dimmer = Placed(parent.Add<ColorFill>(kDimmer), {.name = "Dimmer", .alpha = 0});
  dimmer.Stretch();
  // Touchable from the start, not only once the fade has ended.
  dimmer.SetTouchable(true);
  dimmer.Animate(dimmer).FadeTo(1, kDimSeconds);
  return dimmer;
}

Node& NightBackdrop(Node& parent) {
  constexpr float kLightAlpha = 0.09f;
  constexpr float kSecondsPerDriftUnit = 0.03f;
  Node& night = Placed(parent.Add<ColorFill>(kNightTop, kNightBottom), {.name = "Backdrop"});
  night.Stretch();
  night.SetTouchable(true);
  for (const SoftLight& light : kSoftLights) {
    Image& disc = Picture(night, "kit/circle", {.anchor = light.anchor, .width = light.diameter});
    disc.SetColor(light.color.WithAlpha(kLightAlpha));
    // Distance and time both grow with the diameter: the light of 300 gets 37.5 and 9 seconds, the
    // one of 120 gets 15 and 3.6. Lights of different sizes so drift at a like pace but out of
    // step.
    Bob(disc, light.diameter / 8, light.diameter * kSecondsPerDriftUnit);
  }
  return night;
}

// Each side is filled in on its own: a spot with only a width of 300 and a default of 460 by 150
// becomes 300 by 150.
Spot WithDefaultSize(Spot spot, Vec2 size) {
  if (spot.width == 0) spot.width = size.x;
  if (spot.height == 0) spot.height = size.y;
  return spot;
}

}  // namespace mm::kit
