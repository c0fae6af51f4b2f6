/*
 * Draws a picture into a rectangle in one of three ways: whole, as nine cells cut by its slices,
 * or as a clockwise sector, each trimmed by the fill. The asset is looked up when first needed and
 * the outcome is remembered until the sprite changes. `DrawIn` chooses the path; each path works
 * out its scale, gets a raster for it through `RasterFor`, and draws nothing if there is none.
 * `AskForRaster` uses the same scale rules to request a raster before it is drawn.
 */
#include "engine/draw/image.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/painter.h"

namespace mm {
namespace {

// The part of the unit square that a straight fill shows.
Rect FilledPart(FillMode mode, float fill) {
  // `DrawWhole` gets here with `Clockwise` only at a full fill, where the default case gives the
  // whole square.
  switch (mode) {
    case FillMode::RightToLeft:
      return {{1 - fill, 0}, {1, 1}};
    case FillMode::BottomToTop:
      return {{0, 0}, {1, fill}};
    case FillMode::TopToBottom:
      return {{0, 1 - fill}, {1, 1}};
    default:
      return {{0, 0}, {fill, 1}};
  }
}

// Draws what lies inside `window` of a part of a picture that covers `rect`.
void DrawInside(Painter& painter, const Region& picture, const Rect& rect, const Rect& part,
                const Rect& window, Color color) {
  // The cut corners are mapped back into `part`, so the picture is cropped, not squeezed: a `rect`
  // 100 wide cut at 40 ends at 0.4 of `part`. Returning on an empty overlap also keeps a cell
  // without width or height from dividing by zero.
  const Rect shown{glm::max(rect.min, window.min), glm::min(rect.max, window.max)};
  if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) return;
  const auto inPicture = [&](Vec2 point) { return part.At((point - rect.min) / rect.Size()); };
  painter.Quad(picture, shown, color, {inPicture(shown.min), inPicture(shown.max)});
}

void DrawSector(Painter& painter, const Region& picture, const Rect& rect, float fill,
                Color color) {
  // Steps of an eighth of a turn from the top put every corner of the square on a triangle's edge,
  // so no triangle cuts one off. A fill of 0.3 sweeps 108 degrees: two whole steps and one of 18.
  constexpr float kEighth = kFullTurn / 8;
  const auto vertex = [&](Vec2 uv) { return Vertex{rect.At(uv), uv, color}; };
  const auto onEdge = [&](float sweep) {
    const Vec2 direction = Direction(90 - sweep);
    return vertex(Anchor::Center +
                  direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))));
  };
  const float end = fill * kFullTurn;
  for (float sweep = 0; sweep < end; sweep += kEighth) {
    const Vertex corners[] = {vertex(Anchor::Center), onEdge(sweep),
                              onEdge(std::min(sweep + kEighth, end))};
    painter.ConvexPolygon(picture, corners);
  }
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  // Setting the same sprite again still searches anew if no asset was found before.
  if (sprite == _sprite && _asset) return;
  _sprite = std::move(sprite);
  _asset = nullptr;
  _raster = nullptr;
  _looked = false;
  // Looking now reports a missing picture even when nothing is ever drawn.
  if (Parent()) Asset();
  SizeChanged();
}

PictureAsset* Image::Asset() const {
  // The flag is set before the search, so a picture that was not found is not searched for in
  // every frame.
  if (!std::exchange(_looked, true)) _asset = Pictures().Require(_sprite);
  return _asset.get();
}

Vec2 Image::ResolveSize(Vec2 requested) const {
  if ((requested.x > 0 && requested.y > 0) || !Asset()) return requested;
  const Vec2 natural = _asset->naturalSize;
  // A side of zero or less is open. With slices each open side takes its natural length; without,
  // the proportions hold: 200 by 0 asked of a 100 by 50 picture gives 200 by 100.
  if (_asset->slices)
    return {requested.x > 0 ? requested.x : natural.x, requested.y > 0 ? requested.y : natural.y};
  const float scale = std::max(requested.x / natural.x, requested.y / natural.y);
  return scale > 0 ? natural * scale : natural;
}

const Region* Image::RasterFor(Painter& painter, float unitsPerNaturalUnit) {
  const float scale =
      _rasterScale.Follow(painter.PixelsPerUnit() * unitsPerNaturalUnit,
                          painter.RestingPixelsPerUnit() * unitsPerNaturalUnit, painter.Frame());
  if (scale != _rasterPixelsPerUnit || !_raster) _raster = Pictures().Raster(_asset, scale);
  // A stand-in is not remembered as the answer, so the next frame asks again.
  _rasterPixelsPerUnit = _asset->IsUnderway() ? 0 : scale;
  // `_raster` keeps the region alive, so the pointer holds only until another raster or sprite
  // replaces it.
  return _raster.get();
}

void Image::Draw(Painter& painter) { DrawIn(painter, painter.NodeRect()); }

void Image::DrawIn(Painter& painter, const Rect& rect) {
  if (!_drawn || _fill <= 0 || OwnColor().a <= 0 || !painter.CanSee(rect) || !Asset()) return;
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  painter.SetAdditive(_additive);
  IsSliced(*_asset) ? DrawSliced(painter, rect) : DrawWhole(painter, rect);
}

void Image::AskForRaster(const Rect& rect, float pixelsPerUnit, const Sprite& instead) {
  if (!_drawn || _fill <= 0 || OwnColor().a <= 0) return;
  if (rect.Size().x <= 0 || rect.Size().y <= 0) return;
  if (instead.empty() && !Asset()) return;
  // `instead` is measured with this image's own fit and slice scale, and leaves its sprite and
  // raster as they are.
  const std::shared_ptr<PictureAsset> asset =
      instead.empty() ? _asset : Pictures().Require(instead);
  if (!asset) return;
  Pictures().Raster(asset, pixelsPerUnit * UnitsPerNaturalUnit(*asset, rect), Asking::Ahead);
}

float Image::UnitsPerNaturalUnit(const PictureAsset& asset, const Rect& rect) const {
  if (IsSliced(asset)) return SliceScaleWithin(asset, rect);
  const Vec2 whole = WholeScaleWithin(asset, rect);
  // The more stretched axis decides, as in `DrawWhole`, so that the raster has enough pixels for
  // both.
  return std::max(whole.x, whole.y);
}

bool Image::IsSliced(const PictureAsset& asset) const {
  return asset.slices && _fillMode != FillMode::Clockwise;
}

Rect Image::FilledArea(const Rect& rect) const {
  const Rect part = FilledPart(_fillMode, std::min(_fill, 1.f));
  return {rect.At(part.min), rect.At(part.max)};
}

Vec2 Image::WholeScaleWithin(const PictureAsset& asset, const Rect& rect) const {
  const Vec2 scale = rect.Size() / asset.naturalSize;
  // A 100 by 50 picture in a 200 by 200 rectangle is scaled by 2 to be contained and by 4 to
  // cover.
  if (_fit == ImageFit::Contain) return Vec2(std::min(scale.x, scale.y));
  if (_fit == ImageFit::Cover) return Vec2(std::max(scale.x, scale.y));
  return scale;
}

void Image::DrawWhole(Painter& painter, const Rect& rect) {
  const Vec2 scale = WholeScaleWithin(*_asset, rect);
  const Region* picture = RasterFor(painter, std::max(scale.x, scale.y));
  if (!picture) return;
  const Rect whole = Rect::Around(rect.Center(), _asset->naturalSize * scale);
  if (_fillMode == FillMode::Clockwise && _fill < 1)
    return DrawSector(painter, *picture, whole, _fill, OwnColor());
  // A covering picture overflows `rect` and is cut to it; otherwise the fill runs along the
  // picture itself, not the margins around it.
  DrawInside(painter, *picture, whole, kWholePicture,
             FilledArea(_fit == ImageFit::Cover ? rect : whole), OwnColor());
}

std::optional<Rect> Image::SlicedMiddle(const Rect& rect) const {
  // There is a middle only if a raster is held and the image itself neither fades, blends
  // additively nor is partly filled. The picture's own alpha is not looked at.
  if (!_raster || !_drawn || _fill < 1 || _fillMode == FillMode::Clockwise || OwnColor().a < 1 ||
      _additive || !_asset || !_asset->slices) {
    return {};
  }
  const Insets& slices = *_asset->slices;
  const float scale = SliceScaleWithin(*_asset, rect);
  return Rect{rect.min + Vec2(slices.left, slices.bottom) * scale,
              rect.max - Vec2(slices.right, slices.top) * scale};
}

float Image::SliceScaleWithin(const PictureAsset& asset, const Rect& rect) const {
  // Shrinks the slices where opposite ones would overlap: 40 units of them in a width of 20 give
  // at most 0.5. The lower bound avoids dividing by zero when an axis has no slices.
  const Vec2 room = rect.Size() / glm::max(asset.slices->Total(), Vec2(1e-3f));
  return std::min({_sliceScale, room.x, room.y});
}

void Image::DrawSliced(Painter& painter, const Rect& rect) {
  const Insets& slices = *_asset->slices;
  const float scale = SliceScaleWithin(*_asset, rect);
  const Region* picture = RasterFor(painter, scale);
  if (!picture) return;
  const Vec2 low(slices.left, slices.bottom), high(slices.right, slices.top);
  // The same four lines per axis in the rectangle and in the picture: the corners keep one scale,
  // and the cells between them stretch.
  const Vec2 cuts[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {{0, 0}, low / _asset->naturalSize, 1.f - high / _asset->naturalSize, {1, 1}};
  const Rect window = FilledArea(rect);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const Vec2* lines) {
        return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
      };
      DrawInside(painter, *picture, cell(cuts), cell(uvs), window, OwnColor());
    }
  }
}

}  // namespace mm
