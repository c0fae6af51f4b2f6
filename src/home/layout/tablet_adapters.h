#pragma once

#include "engine/scene/node.h"

namespace mm {

// A screen no more than 1.6 times as high as it is wide.
inline constexpr float TABLET_ASPECT_RATIO_THRESHOLD = 1.6f;
bool IsTablet(Vec2 screenSize);

// Fills the screen on a phone; on a tablet, only a centred strip of a phone's shape.
class TabletAdapter : public Node {
 public:
  static constexpr float CameraViewWidth = 1.82f;

 private:
  void Build() override;
};

// A group that is drawn a little smaller on a tablet.
class TabletCanvasAdapterPreLevel : public Node {
 private:
  void Build() override;
};

// A group that appears when it starts, or a second later on a tablet.
class TabletPromotionService : public Node {
 private:
  void Build() override { SetAlpha(0); }
  void OnStart() override;
};

}  // namespace mm
