/*
 * Draws titles on slabs and short texts on pills. The inner measures come from the resolved
 * height, so a caller's spot scales letters and margins together.
 */
#include "kit/basics.h"
#include "kit/widgets.h"

namespace mm::kit {
namespace {

constexpr Vec2 kPlateSize{640, 150};
constexpr Vec2 kRibbonSize{760, 180};
constexpr Vec2 kTagSize{170, 56};

Text& AddTitle(Node& plate, const Hue& hue, std::string title, TextStyle style) {
  const float height = plate.Size().y;
  Slab(plate, hue, {}).Stretch();
  style.size = height / 2;
  Text& text = Label(plate, std::move(title), style.Outlined(hue.lip));
  text.Stretch({height / 4, 0, height / 4, height / 9});
  return text;
}

}  // namespace

Text& TitlePlate(Node& parent, std::string title, const Hue& hue, const Spot& spot) {
  return AddTitle(Group(parent, WithDefaultSize(spot, kPlateSize)), hue, std::move(title),
                  TitleText());
}

Text& Ribbon(Node& parent, std::string title, const Hue& hue, const Spot& spot) {
  Node& ribbon = Group(parent, WithDefaultSize(spot, kRibbonSize));
  const float height = ribbon.Size().y;
  for (const Vec2 side : {Anchor::Left, Anchor::Right}) {
    Image& tail = Picture(ribbon, "kit/ribbon_tail",
                          {.anchor = side, .at = {0, -height / 5}, .height = height * 0.78f});
    // One picture serves both ends; the negative x scale mirrors it for the right side.
    tail.SetScale({side == Anchor::Left ? 1 : -1, 1});
    tail.SetColor(Lerp(hue.lip, hue.bottom, 0.3f));
  }
  // A gold ribbon takes the white title style instead. Hues are compared by name, not by colour.
  return AddTitle(ribbon, hue, std::move(title), hue.name == Gold.name ? TitleText() : GoldText());
}

Text& TagPill(Node& parent, std::string text, const Spot& spot) {
  Image& pill = Picture(parent, "kit/pill", WithDefaultSize(spot, kTagSize));
  const float height = pill.Size().y;
  Text& label = Label(pill, std::move(text), {.size = height * 0.58f});
  label.Stretch({height / 4, 0, height / 4, 0});
  return label;
}

}  // namespace mm::kit
