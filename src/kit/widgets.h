#pragma once

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "kit/palette.h"

namespace mm::kit {

// A title on a glossy plate; `spot` sizes the plate (640 x 150). Returns the text, whose
// `Parent()` is the whole.
Text& TitlePlate(Node& parent, std::string title, const Hue& hue = Pink, const Spot& spot = {});
// The same as a banner with tails and gold letters (760 x 180).
Text& Ribbon(Node& parent, std::string title, const Hue& hue = Pink, const Spot& spot = {});
// A short text on a small dark pill, such as a time left (170 x 56).
Text& TagPill(Node& parent, std::string text, const Spot& spot = {});

// A dark pill with an icon on its left end and an amount; 320 x 76 unless placed otherwise.
class BalancePill : public Node {
 public:
  explicit BalancePill(Sprite icon);

  void SetAmount(long long amount);
  // Counts from the amount shown.
  void CountTo(long long amount, float seconds = 0.5f);
  // The bump of a reward landing.
  void Bump();
  Image& Icon() const { return *_icon; }
  Text& Amount() const { return *_text; }

 protected:
  void Build() override;

 private:
  Sprite _iconSprite;
  Ref<Image> _icon;
  Ref<Text> _text;
  long long _shown = 0;
};

// A rounded bar with a caption in its middle; 600 x 56 unless placed otherwise.
class ProgressBar : public Node {
 public:
  explicit ProgressBar(const Hue& hue = Green);

  // From 0 to 1.
  void SetValue(float value);
  float Value() const { return _value; }
  Tween FillTo(float value, float seconds);
  void SetCaption(std::string caption);
  // Value and caption for "5/9".
  void SetSteps(int done, int total);
  void SetHue(const Hue& hue);
  Text& Caption() const { return *_caption; }

 protected:
  void Build() override;
  void AfterUpdate() override;

 private:
  Hue _hue;
  Ref<Image> _fill;
  Ref<Text> _caption;
  Tween _filling;
  float _value = 0;
};

// A number on a small disc with a white ring, for the corner of a button.
class CountBadge : public Node {
 public:
  explicit CountBadge(const Hue& hue = Red, float diameter = 64);

  // Hides at 0, and pops when the number changes.
  void SetCount(int count);
  // Shows the badge with any short text, such as "0", "+" or "!".
  void SetText(std::string text);
  void SetHue(const Hue& hue);
  Text& Caption() const { return *_text; }

 protected:
  void Build() override;

 private:
  Hue _hue;
  Ref<Image> _disc;
  Ref<Text> _text;
};

// A hand that taps at its own position, again and again. It is named "Hand"; tools follow it.
class PointingHand : public Node {
 public:
  static constexpr const char* kName = "Hand";

  // Off, the hand holds still, to be moved along a way.
  void SetTapping(bool tapping);
  // Fades out and destroys itself.
  void Dismiss();

 protected:
  void Build() override;

 private:
  Ref<Animator> _animator;
};

// Where a pointing hand should stand on `button` to press it at `at`, a point beside its icon on
// the side of the screen's middle. The hand leans that way (mirrored on the right half of the
// screen), so that it neither hides a caption under the icon nor runs off the screen. Call it
// once the button is in place; it reuses the spot it made before.
Node& HandSpot(Node& button, Vec2 at);
// The same for a button at the screen's foot, with nothing below it to hold a hand: the hand
// reaches down to `at` from above, still leaning toward the screen's middle.
Node& HandSpotFromAbove(Node& button, Vec2 at);

// Words on a white bubble that grows with them and pops in.
class SpeechBubble : public Node {
 public:
  enum class Tail { None, Down, Up, Left, Right };
  explicit SpeechBubble(std::string text, Tail tail = Tail::Down, float width = 720);

  Text& Words() const { return *_words; }
  // Slides the tail along its side, from the middle.
  void SetTailOffset(float offset);

 protected:
  void Build() override;
  void OnCreate() override;
  Vec2 ResolveSize(Vec2 requested) const override;

 private:
  std::string _initialText;
  Tail _tail;
  Ref<Text> _words;
  Ref<Image> _tailImage;
};

}  // namespace mm::kit
