#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "kit/palette.h"

namespace mm::kit {

// A button of any look: what is added to `Face()` squashes when pressed, and a click sounds.
// The button's own scale stays free for other motions.
class Pressable : public mm::Button {
 public:
  Node& Face();
  // The empty sound keeps the button silent, for handlers that play their own.
  void SetClickSound(Sound sound) { _clickSound = std::move(sound); }
  // Darkens the face while the button is not interactable; off by default.
  void SetDimsWhenDisabled(bool dims);

 protected:
  void OnPressedChanged(bool pressed) override;
  void OnInteractableChanged(bool interactable) override;
  void OnClicked() override;

 private:
  Ref<Node> _face;
  Tween _squash;
  Sound _clickSound = "kit/click";
  bool _dimsWhenDisabled = false;
};

// A glossy button with a caption, an icon before it, or both.
class PushButton : public Pressable {
 public:
  enum class Shape { Slab, Disc };
  PushButton(Shape shape, const Hue& hue, Vec2 size);

  void SetCaption(std::string caption);
  // Also a price: `button.SetIcon("icons/cash")`.
  void SetIcon(Sprite icon);
  void SetHue(const Hue& hue);
  Text& Caption() const { return *_caption; }
  Image& Icon() const { return *_icon; }

 protected:
  void Build() override;

 private:
  void FitContent();

  Shape _shape;
  Hue _hue;
  Ref<Image> _surface, _icon;
  Ref<Text> _caption;
};

// An on/off switch.
class Switch : public Toggle {
 private:
  void Build() override;
  void OnValueChanged(bool on) override;
  void OnClicked() override;

  Ref<Image> _track, _knob;
};

// 460 x 150 unless `spot` says otherwise; the caption's size follows the height.
PushButton& Button(Node& parent, std::string caption, const Hue& hue = Green,
                   const Spot& spot = {});
// A small rounded square with an icon; `spot.width` is its side (110).
PushButton& IconButton(Node& parent, Sprite icon, const Hue& hue = Blue, const Spot& spot = {});
// A disc with an icon; `spot.width` is its diameter (150).
PushButton& RoundButton(Node& parent, Sprite icon, const Hue& hue = Green, const Spot& spot = {});
// The red cross, named "CloseButton" unless `spot` names it.
PushButton& CloseButton(Node& parent, const Spot& spot = {});

}  // namespace mm::kit
