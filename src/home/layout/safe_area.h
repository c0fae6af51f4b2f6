#pragma once

#include "engine/scene/node.h"

namespace mm {

class DisplayInfo;

namespace SafeAreaChecker {

/// Whether this build shows an ad banner, for which the top of the screen is kept free.
bool IsBannerActive();

}  // namespace SafeAreaChecker

/// A screen no more than 1.6 times as high as it is wide.
inline constexpr float TABLET_ASPECT_RATIO_THRESHOLD = 1.6f;
bool IsTablet(Vec2 screenSize);

enum class SafeAreaRule {
  /// Inside the safe area, or below the banner.
  Plain,
  /// Reaches slightly past a notch, or stays below the banner.
  Home,
  /// Reaches slightly past a notch and just below the bottom edge.
  NoBottom,
  /// Keeps 40% of the bottom inset: the main screens' headers and the tab bar.
  Bars,
};

struct ScreenFacts {
  Vec2 size{0};
  Insets unsafe;
  /// In the units of `size`; 0 when unknown.
  float dpi = 0;
  bool hasBanner = false;
};

/// The part of the screen that a rule allows, in fractions from its bottom left corner.
Rect SafeAnchors(SafeAreaRule rule, const ScreenFacts& screen);

/// A panel that fills the part of the screen that its rule allows; its parent must fill the screen.
class SafeArea : public Node {
 public:
  explicit SafeArea(SafeAreaRule rule = SafeAreaRule::Plain) : _rule(rule) {}

 protected:
  void Build() override;

 private:
  void adjustSafeArea();

  SafeAreaRule _rule;
};

}  // namespace mm
