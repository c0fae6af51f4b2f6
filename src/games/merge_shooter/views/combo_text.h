#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/motion/tween.h"

namespace mm::merge_shooter {

// A combo picture over the board. It fades in while it swells and rises, both already half way
// at its start; the level hides it again half a second later.
class ComboText : public Node {
 public:
  explicit ComboText(std::string sprite) : _sprite(std::move(sprite)) {}

  void appendtextFadeOut();
  // Ends a running animation at once and leaves the picture hidden at its resting place.
  void Reset();
  bool IsShown() const { return _image && _image->Alpha() > 0; }

 private:
  void Build() override;
  void ShowAt(float seconds);

  std::string _sprite;
  Ref<Image> _image;
  Tween _colorChanger;
};

}  // namespace mm::merge_shooter
