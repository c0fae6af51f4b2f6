#pragma once

#include <cstdint>
#include <deque>
#include <span>

#include "engine/draw/atlas.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

// A filled rectangle in the node's colour, which may fade to another at the bottom.
class ColorFill : public Node {
 public:
  explicit ColorFill(Color color = kWhite, std::optional<Color> bottom = {}) : _bottom(bottom) {
    SetColor(color);
  }

 private:
  void Draw(Painter& painter) override;

  std::optional<Color> _bottom;
};

// A smooth-edged stroke in the node's colour, with round joints, through points of its own space.
class Line : public Node {
 public:
  explicit Line(float thickness = 10, Color color = kWhite) : _thickness(thickness) {
    SetColor(color);
  }

  void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
  const std::vector<Vec2>& Points() const { return _points; }
  void SetThickness(float thickness) { _thickness = thickness; }

 private:
  void Draw(Painter& painter) override;

  std::vector<Vec2> _points;
  float _thickness;
};

// A tapering, fading streak along the way that the node has come. Thickness is in canvas units.
class Trail : public Node {
 public:
  Trail(float thickness, Color color, float seconds = 0.25f);

 private:
  struct Mark {
    Vec2 position;
    double time;
  };

  void AfterUpdate() override;
  void OnDisable() override { _marks.clear(); }
  void Draw(Painter& painter) override;

  std::deque<Mark> _marks;
  float _thickness, _seconds;
};

// A streamed texture: pixels that the game computes, stretched over the node's rectangle.
class PixelImage : public Node {
 public:
  // Four bytes a pixel (red, green, blue, alpha), the top row first. Pixels that come
  // premultiplied save the work of a pass over them.
  void SetPixels(Vec2i size, std::vector<std::uint8_t> rgba, AlphaForm form = AlphaForm::Straight);
  // Replaces whole rows of the picture, from row `first` on, with premultiplied pixels; only they
  // are uploaded again, into the same texture.
  void SetPixelRows(int first, std::span<const std::uint8_t> rgba);

 private:
  void Draw(Painter& painter) override;

  // The picture, kept with the edge that the atlas needs so that a change copies only its rows.
  FramedBitmap _framed;
  // The framed rows that changed since the last upload.
  int _changedFrom = 0, _changedTo = 0;
  std::shared_ptr<Region> _region;
};

}  // namespace mm
