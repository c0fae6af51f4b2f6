#include "engine/scene/display.h"

#include <algorithm>

namespace mm {
namespace {

// The canvas of a 3:4 tablet and of a 9:20 phone. A window beyond these shapes gets bars.
constexpr Vec2 kLargestCanvas{1440, 2400};

}  // namespace

void DisplayInfo::SetWindowSize(Vec2i pixels) {
  pixels = glm::max(pixels, Vec2i(1));
  if (pixels == _windowSize) return;
  _windowSize = pixels;
  const Vec2 fit = Vec2(pixels) / kReferenceSize;
  _pixelsPerUnit = std::min(fit.x, fit.y);
  _canvasSize = glm::min(Vec2(pixels) / _pixelsPerUnit, kLargestCanvas);
  Resized.Raise();
}

Vec2 DisplayInfo::CanvasToScreen(Vec2 point) const {
  return Vec2(_windowSize) / 2.f + Vec2(point.x, -point.y) * _pixelsPerUnit;
}

Vec2 DisplayInfo::ScreenToCanvas(Vec2 pixel) const {
  const Vec2 fromCenter = (pixel - Vec2(_windowSize) / 2.f) / _pixelsPerUnit;
  return {fromCenter.x, -fromCenter.y};
}

}  // namespace mm
