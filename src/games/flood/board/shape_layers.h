#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/flood/board/shape_cells.h"

namespace mm::flood {

// The settled shape and the stack of floods painted over it. Every colour turn pushes a flood;
// each spreads on its own, older ones faster, and once one has spread out (and no portal or
// painter effect may still add to it) it becomes the settled shape and takes every older flood
// with it.
class ShapeLayers {
 public:
  // Growth rate, and the value above which a cell feeds its neighbours.
  static constexpr float kFill = 0.2f;
  static constexpr float kStep = 0.1f;

  ShapeLayers(Cell boardSize, int quality, ShapeCells::IsMarked isMarked);

  struct Layer {
    ShapeCells cells;
    // Which flood of the level this is, counting from 1, so that what draws it can follow it.
    int serial = 0;
    int colorIndex = -1;
    bool flooding = true;
    // A flood stops spreading once it has nothing left to grow and no effect may add to it.
    bool ended = false;
    // Seconds still to wait before spreading.
    float delay = 0;
  };

  void CreatePlayerShapeLayer(float floodingDelay = 0);
  // The newest flood, for the shape of that colour and the tiles that joined it.
  void SetupPlayerShapeLayer(const std::vector<Cell>& shape, const std::vector<Cell>& added,
                             int colorIndex, bool withoutFlooding);
  void AppendShapeDataIndex(const std::vector<Cell>& tiles);
  void AppendShapeDataValue(const std::vector<Cell>& tiles);
  void DetachShapeData(const std::vector<Cell>& tiles, const std::vector<Cell>& shape,
                       int colorIndex);
  // Drops every flood and shows the shape as it is, painted.
  void UndoBoardData(const std::vector<Cell>& shape, int colorIndex);

  // One frame. Nothing spreads before the level has started; nothing settles while effects run.
  void Update(float seconds, bool levelStarted, bool effectsRunning);

  bool FloodingInProgress() const { return !_layers.empty(); }
  const std::vector<std::unique_ptr<Layer>>& Layers() const { return _layers; }
  // The shape as the board shows it under the floods; none before the first has settled.
  const Layer* Settled() const { return _settled.get(); }

 private:
  Cell _boardSize;
  int _quality;
  ShapeCells::IsMarked _isMarked;
  std::vector<std::unique_ptr<Layer>> _layers;
  int _layersMade = 0;
  std::unique_ptr<Layer> _settled;
};

}  // namespace mm::flood
