#pragma once

#include "kit/buttons.h"
#include "kit/widgets.h"

namespace mm {

// The look of the home's Tasks and Fans buttons: a slab with an icon, a caption and a badge.
class PartyHomeButton : public kit::Pressable {
 public:
  PartyHomeButton(std::string caption, Sprite icon, const kit::Hue& hue)
      : _caption(std::move(caption)), _icon(std::move(icon)), _hue(hue) {}

  void SetHue(const kit::Hue& hue);
  void ShowCount(int count);
  void ShowAlert();
  void HideBadge();
  // Where the pointing hand presses this button, clear of its caption.
  Node& HandSpot() { return kit::HandSpot(*this, kHandSpot); }

 private:
  // Beside the icon, at the edge that faces the middle of the screen.
  static constexpr Vec2 kHandSpot{96, 52};

  void Build() override;

  std::string _caption;
  Sprite _icon;
  kit::Hue _hue;
  Ref<Node> _slab;
  Ref<kit::CountBadge> _badge;
};

}  // namespace mm
