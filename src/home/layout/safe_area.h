#pragma once

#include "engine/scene/node.h"

namespace mm {

namespace SafeAreaChecker {

// Whether this build shows an ad banner, for which the top of the screen is kept free.
bool IsBannerActive();

}  // namespace SafeAreaChecker

enum class SafeAreaRule {
  // Inside the safe area, or below the banner.
  Plain,
  // Reaches slightly past a notch, or stays below the banner.
  Home,
  // Reaches slightly past a notch and just below the bottom edge.
  NoBottom,
  // Keeps 40% of the bottom inset: the main screens' headers and the tab bar.
  Bars,
};

struct ScreenFacts {
  Vec2 size{0};
  Insets unsafe;
  // In the units of `size`; 0 when unknown.
  float dpi = 0;
  bool hasBanner = false;
};

// The part of the screen that a rule allows, in fractions from its bottom left corner.
Rect SafeAnchors(SafeAreaRule rule, const ScreenFacts& screen);

// A panel that fills the part of the screen that its rule allows; its parent must fill the screen.
class SafeArea : public Node {
 public:
  explicit SafeArea(SafeAreaRule rule = SafeAreaRule::Plain) : _rule(rule) {}

  // Fits the panel to the screen as it is now; it also does so whenever the screen resizes.
  void adjustSafeArea();

 protected:
  void Build() override;

 private:
  SafeAreaRule _rule;
};

// A group for a game's bottom bar, which rises by half the strip that the screen loses at its top.
class BottomAlignSafeArea : public Node {
 public:
  explicit BottomAlignSafeArea(bool adjusted) : adjusted(adjusted) {}

  // How far it rises on a screen with these insets.
  static float Lift(const Insets& unsafe) { return unsafe.top / 2; }

  float GetBottomSafeArea() const;
  void adjustSafeArea();

  // Whether it rises when it starts.
  bool adjusted;

 private:
  void OnStart() override;
};

}  // namespace mm
