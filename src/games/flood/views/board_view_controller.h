#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "games/common/view_controller.h"
#include "games/flood/board/shape_layers.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/views/paint_pool.h"

namespace mm {
class PixelImage;
}

namespace mm::flood {

// Where the player's shape is drawn: the settled shape, and the floods over it.
class BoardView : public View {
 private:
  void Build() override;
};

// Draws the player's shape as one pool of paint over the tiles: the settled shape, and a flood
// for each colour turn that spreads from the tiles that joined and then settles into it.
class BoardViewController : public ViewController<BoardViewController, BoardView> {
 public:
  // What the board reads of the level: which tiles are in the shape, whether the level has
  // started, and whether a portal's or a painter's effect may still add to the newest flood.
  struct Level {
    ShapeCells::IsMarked isMarked;
    std::function<bool()> levelStarted;
    std::function<bool()> effectsRunning;
  };

  static constexpr int kQuality = ShapeCells::kDefaultQuality;
  // The level's first flood waits for the tiles to have come in.
  static constexpr float kInitialFloodingDelay = 0.3f;

  BoardViewController(const TileLibrary& library, Level level)
      : _library(library), _level(std::move(level)) {}

  // Shows the board of that size and pitch, and floods the starting shape in once the level has
  // started.
  void LoadView(Cell gridSize, float pitch, const std::vector<Cell>& shape, int colorIndex);
  void SetSorting(SortingLayer layer, int order);

  void CreatePlayerShapeLayer();
  void SetupPlayerShapeLayer(const std::vector<Cell>& shape, const std::vector<Cell>& added,
                             int colorIndex);
  // Tiles that a portal or a painter brings in: the group takes a flood index of its own, and
  // then floods from its first tile.
  void AppendShapeDataIndex(const std::vector<Cell>& tiles);
  void AppendShapeDataValue(const std::vector<Cell>& tiles);
  void DetachShapeData(const std::vector<Cell>& tiles, const std::vector<Cell>& shape,
                       int colorIndex);
  void UndoBoardData(const std::vector<Cell>& shape, int colorIndex);
  // While any flood has not settled; the level's end waits for it.
  bool FloodingInProgress() const { return _layers && _layers->FloodingInProgress(); }

 private:
  void Build() override;
  void Update() override;
  static constexpr int kUnpainted = -1;
  // A flood's picture, and the version of its cells that it shows.
  struct ShownLayer {
    Ref<PixelImage> view;
    // Its own painting, kept so that a flood that spreads paints only what changed.
    std::unique_ptr<PoolPainting> painting;
    int version = kUnpainted;
    int colorIndex = -1;
    bool IsUnpainted() const { return version == kUnpainted; }
  };

  void ShowLayers();
  ShownLayer& ViewOf(const ShapeLayers::Layer& layer, bool settled);
  PixelImage& TakeView();
  void Spare(const Ref<PixelImage>& view);
  std::optional<PaintPool> PoolOf(const ShapeLayers::Layer& layer) const;
  void Paint(ShownLayer& shown, const ShapeLayers::Layer& layer);
  void Refine();
  void ShowBand(PixelImage& surface, const PoolPainting& painting, int first);

  const TileLibrary& _library;
  Level _level;
  std::optional<ShapeLayers> _layers;
  Vec2 _cellSize{0};
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _currentSortingOrder = 0;
  // By the serial of the flood that each draws.
  std::map<int, ShownLayer> _views;
  // The serials shown in this frame; the other views are spared.
  std::vector<int> _shownSerials;
  // Pictures that no flood shows now, kept for the next floods with their textures.
  std::vector<Ref<PixelImage>> _spareViews;
  int _shownSettled = 0;
  int _frame = 0;
  // The settled shape's finer picture, painted and shown a band of rows a frame over the flood's
  // own picture, which goes once the last band shows: a large board's whole picture would take
  // longer than a frame has to paint and to upload.
  struct Refinement {
    int serial;
    PoolPainting painting;
  };
  std::optional<Refinement> _refinement;
  // The pixels of the last refinement, whose memory the next one paints into.
  std::vector<std::uint8_t> _refinedPixels;
};

}  // namespace mm::flood
