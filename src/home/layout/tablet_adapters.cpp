/*
 * Adapts groups to a tablet by the canvas's proportions, read once when each is built or started.
 */
#include "home/layout/tablet_adapters.h"

#include "engine/scene/display.h"

namespace mm {
namespace {

constexpr float kTabletScale = 0.85f;

}  // namespace

bool IsTablet(Vec2 screenSize) {
  return screenSize.y / screenSize.x <= TABLET_ASPECT_RATIO_THRESHOLD;
}

void TabletAdapter::Build() {
  const Vec2 screen = Display().CanvasSize();
  // A canvas of 1536 by 2048 has the ratio 1.33 and counts as a tablet: the strip is 2048 / 1.82,
  // about 1125 wide, leaving some 205 on either side.
  const float margin = IsTablet(screen) ? (screen.x - screen.y / CameraViewWidth) / 2 : 0;
  Stretch({.left = margin, .right = margin});
  ClipChildren();
}

void TabletCanvasAdapterPreLevel::Build() {
  if (IsTablet(Display().CanvasSize())) SetScale(kTabletScale);
}

void TabletPromotionService::OnStart() {
  if (!IsTablet(Display().CanvasSize())) return SetAlpha(1);
  After(1, [this] { SetAlpha(1); });
}

}  // namespace mm
