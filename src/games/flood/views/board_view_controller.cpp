#include "games/flood/views/board_view_controller.h"

#include <algorithm>

#include "engine/core/frame_time.h"
#include "engine/draw/shapes.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/views/paint_pool.h"

namespace mm::flood {
namespace {

constexpr int kSurfaceOrder = SortingOrder::AfterTileBaseSortingOrder;
constexpr int kLayerOrder = SortingOrder::PlayerShapeSortingOrderMin;
// A flood is painted anew each frame while it spreads, and its motion hides a soft edge; the
// settled shape is painted once, and finer.
constexpr int kSettledPixelsPerCell = 8;
// Of the settled shape's finer picture, painted in a frame: the largest board's takes ten. A
// quick player's next flood often spreads in the frames that paint it, and a frame that paints
// both is the longest of a turn.
constexpr int kRefinedPixelsPerFrame = 16000;
// A quick player stacks many floods. The newest are painted each frame; an older one that still
// spreads, mostly under them, is painted every few frames, each in its turn.
constexpr int kFloodsPaintedEachFrame = 2;
constexpr int kOlderFloodTurns = 3;

}  // namespace

void BoardView::Build() {}

void BoardViewController::Build() { Add<BoardView>(); }

void BoardViewController::LoadView(Cell gridSize, float pitch, const std::vector<Cell>& shape,
                                   int colorIndex) {
  _layers.emplace(gridSize, kQuality, _level.isMarked);
  _cellSize = Vec2(pitch / (2 * kQuality));
  SetViewVisible(true);
  SetSorting(SortingOrder::DefaultSortingLayerName, SortingOrder::DefaultSortingOrder);
  _layers->CreatePlayerShapeLayer(kInitialFloodingDelay);
  _layers->SetupPlayerShapeLayer(shape, shape, colorIndex, false);
  ShowLayers();
}

void BoardViewController::SetSorting(SortingLayer layer, int order) {
  _sortingLayer = layer;
  _currentSortingOrder = order;
  ShowLayers();
}

void BoardViewController::CreatePlayerShapeLayer() {
  if (_layers) _layers->CreatePlayerShapeLayer();
}

void BoardViewController::SetupPlayerShapeLayer(const std::vector<Cell>& shape,
                                                const std::vector<Cell>& added, int colorIndex) {
  if (_layers) _layers->SetupPlayerShapeLayer(shape, added, colorIndex, false);
}

void BoardViewController::AppendShapeDataIndex(const std::vector<Cell>& tiles) {
  if (_layers) _layers->AppendShapeDataIndex(tiles);
}

void BoardViewController::AppendShapeDataValue(const std::vector<Cell>& tiles) {
  if (_layers) _layers->AppendShapeDataValue(tiles);
}

void BoardViewController::DetachShapeData(const std::vector<Cell>& tiles,
                                          const std::vector<Cell>& shape, int colorIndex) {
  if (_layers) _layers->DetachShapeData(tiles, shape, colorIndex);
  ShowLayers();
}

void BoardViewController::UndoBoardData(const std::vector<Cell>& shape, int colorIndex) {
  if (_layers) _layers->UndoBoardData(shape, colorIndex);
  ShowLayers();
}

void BoardViewController::Update() {
  if (!_layers) return;
  _layers->Update(Time().delta, _level.levelStarted(), _level.effectsRunning());
  ++_frame;
  ShowLayers();
  Refine();
}

void BoardViewController::ShowLayers() {
  if (!_layers || !GetView()) return;
  _shownSerials.clear();
  if (const ShapeLayers::Layer* settled = _layers->Settled()) {
    ShownLayer& surface = ViewOf(*settled, true);
    const bool isNewlySettled = std::exchange(_shownSettled, settled->serial) != settled->serial;
    // The flood's picture shows the settled shape until the finer one is whole.
    Paint(surface, *settled);
    if (const std::optional<PaintPool> pool = PoolOf(*settled); pool && isNewlySettled) {
      if (_refinement) _refinedPixels = _refinement->painting.TakePixels();
      _refinement.emplace(
          settled->serial,
          PoolPainting(*pool, settled->cells, kSettledPixelsPerCell, std::move(_refinedPixels)));
    }
    SortingOrder::Apply(*surface.view, _sortingLayer, _currentSortingOrder + kSurfaceOrder);
  }
  const auto& layers = _layers->Layers();
  for (size_t k = 0; k < layers.size(); ++k) {
    const ShapeLayers::Layer& layer = *layers[k];
    ShownLayer& shown = ViewOf(layer, false);
    // Only a flood that still spreads changes, and only where it spreads.
    const bool isNewest = k + kFloodsPaintedEachFrame >= layers.size();
    const bool hasTurn = isNewest || (layer.serial + _frame) % kOlderFloodTurns == 0;
    if (shown.IsUnpainted() || hasTurn) Paint(shown, layer);
    SortingOrder::Apply(*shown.view, _sortingLayer,
                        _currentSortingOrder + kLayerOrder + static_cast<int>(k) + 1);
  }
  std::erase_if(_views, [&](auto& entry) {
    if (std::ranges::find(_shownSerials, entry.first) != _shownSerials.end()) return false;
    Spare(entry.second.view);
    return true;
  });
}

// A picture keeps its texture for the next flood; a settled shape's bands go.
void BoardViewController::Spare(const Ref<PixelImage>& view) {
  if (!view) return;
  view->DestroyChildren();
  view->SetColor(kWhite);
  view->SetActive(false);
  _spareViews.push_back(view);
}

// A new view is painted whole by its caller, at the resolution that it shows.
BoardViewController::ShownLayer& BoardViewController::ViewOf(const ShapeLayers::Layer& layer,
                                                             bool settled) {
  _shownSerials.push_back(layer.serial);
  if (const auto found = _views.find(layer.serial); found != _views.end() && found->second.view) {
    return found->second;
  }
  PixelImage& view = TakeView();
  view.SetName(settled ? "ShapeSurface" : "PlayerShapeLayerView");
  const Cell size = layer.cells.Size();
  view.SetSize(Vec2(size.x, size.y) * _cellSize);
  return _views[layer.serial] = ShownLayer{.view = view};
}

PixelImage& BoardViewController::TakeView() {
  while (!_spareViews.empty()) {
    const Ref<PixelImage> spare = _spareViews.back();
    _spareViews.pop_back();
    if (!spare) continue;
    spare->SetActive(true);
    return *spare;
  }
  return GetView()->Add<PixelImage>();
}

std::optional<PaintPool> BoardViewController::PoolOf(const ShapeLayers::Layer& layer) const {
  const TileBundleData* entry = _library.GetByIndex(layer.colorIndex);
  if (!entry) return std::nullopt;
  return PaintPool{.color = entry->color, .rim = entry->darkColor, .gloss = entry->lightColor};
}

// Paints the part that changed since the view last showed the layer: all of it the first time,
// or in a new colour.
void BoardViewController::Paint(ShownLayer& shown, const ShapeLayers::Layer& layer) {
  const std::optional<PaintPool> pool = PoolOf(layer);
  if (!pool) return;
  const ShapeCells& cells = layer.cells;
  if (shown.IsUnpainted() || shown.colorIndex != layer.colorIndex) {
    shown.painting = std::make_unique<PoolPainting>(*pool, cells, PaintPool::kPixelsPerCell);
    const Vec2i size = shown.painting->Size();
    shown.painting->PaintRows(size.y);
    shown.view->SetPixels(size, shown.painting->Rows(0, size.y), AlphaForm::Premultiplied);
  } else {
    const auto [from, to] = shown.painting->Repaint(cells, shown.version);
    if (to > from) shown.view->SetPixelRows(from, shown.painting->RowPixels(from, to));
  }
  shown.version = cells.Version();
  shown.colorIndex = layer.colorIndex;
}

void BoardViewController::Refine() {
  if (!_refinement) return;
  const auto surface = _views.find(_refinement->serial);
  if (surface == _views.end() || !surface->second.view) {
    _refinement.reset();
    return;
  }
  PoolPainting& painting = _refinement->painting;
  const int first = painting.PaintedRows();
  const int rows = std::max(kRefinedPixelsPerFrame / std::max(painting.Size().x, 1), 1);
  const bool isWhole = painting.PaintRows(rows);
  ShowBand(*surface->second.view, painting, first);
  if (!isWhole) return;
  surface->second.view->SetColor(kTransparent);
  _refinedPixels = painting.TakePixels();
  _refinement.reset();
}

// Over the surface, where its rows lie in the whole picture.
void BoardViewController::ShowBand(PixelImage& surface, const PoolPainting& painting, int first) {
  const int last = painting.PaintedRows();
  if (last <= first) return;
  const Vec2i pixels = painting.Size();
  const Vec2 whole = surface.Size();
  const float rowHeight = whole.y / static_cast<float>(pixels.y);
  auto& band = surface.Add<PixelImage>();
  band.SetName("ShapeSurfaceBand");
  band.SetSize({whole.x, static_cast<float>(last - first) * rowHeight});
  band.SetPosition({0, whole.y / 2 - static_cast<float>(first + last) / 2 * rowHeight});
  band.SetPixels({pixels.x, last - first}, painting.Rows(first, last), AlphaForm::Premultiplied);
}

}  // namespace mm::flood
