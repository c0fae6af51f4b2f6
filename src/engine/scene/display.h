#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace mm {

// The window and the canvas in it. The canvas is 1080 x 1920 at least, and grows along one axis
// to fill the window: 1080 x 2400 at 9:20, 1440 x 1920 at 3:4. A wider window gets side bars.
class DisplayInfo {
 public:
  static constexpr Vec2 kReferenceSize{1080, 1920};

  Vec2 CanvasSize() const { return _canvasSize; }
  Rect CanvasRect() const { return Rect::Around({0, 0}, _canvasSize); }
  // The pixels that the canvas covers.
  Vec2i ScreenSize() const { return Vec2i(glm::round(_canvasSize * _pixelsPerUnit)); }
  Vec2i WindowSize() const { return _windowSize; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // What notches and system bars cover, in canvas units.
  Insets SafeInsets() const { return _safeInsets; }
  int RefreshRate() const { return _refreshRate; }

  // Window pixels count from the top left corner, y down.
  Vec2 CanvasToScreen(Vec2 point) const;
  Vec2 ScreenToCanvas(Vec2 pixel) const;

  void SetWindowSize(Vec2i pixels);
  void SetSafeInsets(Insets insets) { _safeInsets = insets; }
  void SetRefreshRate(int hertz) { _refreshRate = hertz; }

  Event<> Resized;

 private:
  Vec2i _windowSize{kReferenceSize};
  Vec2 _canvasSize = kReferenceSize;
  float _pixelsPerUnit = 1;
  Insets _safeInsets;
  int _refreshRate = 60;
};

}  // namespace mm
