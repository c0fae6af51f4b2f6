#pragma once

#include "engine/draw/picture_library.h"
#include "engine/draw/raster_scale.h"
#include "engine/scene/node.h"

namespace mm {

enum class FillMode { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise };

enum class ImageFit {
  // As large as fits in the rectangle, keeping its shape. Nine-sliced pictures always stretch.
  Contain,
  // Fills the rectangle, keeping its shape; what sticks out is cut.
  Cover,
  Stretch,
};

// Shows a picture. A side left at 0 follows the picture's natural size or shape.
class Image : public Node {
 public:
  explicit Image(Sprite sprite = {}) : _sprite(std::move(sprite)) {}

  void SetSprite(Sprite sprite);
  const Sprite& GetSprite() const { return _sprite; }
  void SetFit(ImageFit fit) { _fit = fit; }
  // Shows that fraction of the picture; `Clockwise` starts at the top.
  void SetFill(float amount) { _fill = amount; }
  float Fill() const { return _fill; }
  void SetFillMode(FillMode mode) { _fillMode = mode; }
  // Adds light in place of covering.
  void SetAdditive(bool additive) { _additive = additive; }
  // Scales the borders of a nine-sliced picture, as when it stands in world units. Borders that
  // do not fit shrink by themselves.
  void SetSliceScale(float scale) { _sliceScale = scale; }
  // Hides the picture, but not the node's children.
  void SetDrawn(bool drawn) { _drawn = drawn; }
  // Where the middle cell of a nine-sliced picture falls when drawn in that rectangle of its own
  // space, when the picture is drawn whole in its own colour, unfaded, and its raster has been
  // shown: what art that fills its middle with opaque pixels hides there. Empty otherwise.
  std::optional<Rect> SlicedMiddle(const Rect& rect) const;
  // Whether the picture has been drawn, from a raster of its own or one that stands in for it.
  bool HasRaster() const { return _raster != nullptr; }
  // Asks for the raster with which the picture, or `instead` in its place, would be drawn in that
  // rectangle of its own space, at that many pixels per unit, without drawing it or waiting for it
  // (`RastersAhead`).
  void AskForRaster(const Rect& rect, float pixelsPerUnit, const Sprite& instead = {});

 protected:
  void OnStart() override { Asset(); }
  // A hidden page of a screen may stay hidden for hours. The library keeps the raster a little
  // while, for a node that shows again at once.
  void OnDisable() override { _raster = nullptr; }
  void Draw(Painter& painter) override;
  // Draws the picture as the node would in that rectangle of its own space.
  void DrawIn(Painter& painter, const Rect& rect);
  Vec2 ResolveSize(Vec2 requested) const override;

 private:
  PictureAsset* Asset() const;
  const Region* RasterFor(Painter& painter, float unitsPerNaturalUnit);
  bool IsSliced(const PictureAsset& asset) const;
  // The scale from a picture's natural units to the node's, drawn whole in that rectangle.
  Vec2 WholeScaleWithin(const PictureAsset& asset, const Rect& rect) const;
  Rect FilledArea(const Rect& rect) const;
  float SliceScaleWithin(const PictureAsset& asset, const Rect& rect) const;
  // The scale at which a picture is rasterised, drawn in that rectangle.
  float UnitsPerNaturalUnit(const PictureAsset& asset, const Rect& rect) const;
  void DrawSliced(Painter& painter, const Rect& rect);
  void DrawWhole(Painter& painter, const Rect& rect);

  Sprite _sprite;
  mutable std::shared_ptr<PictureAsset> _asset;
  mutable bool _looked = false;
  std::shared_ptr<Region> _raster;
  RasterScale _rasterScale;
  float _rasterPixelsPerUnit = 0;
  float _fill = 1, _sliceScale = 1;
  FillMode _fillMode = FillMode::LeftToRight;
  ImageFit _fit = ImageFit::Contain;
  bool _additive = false, _drawn = true;
};

}  // namespace mm
