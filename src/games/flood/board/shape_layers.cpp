/*
 * Stacks one cell grid per flood, the oldest first, over a single settled layer. A layer is
 * created first and then set up, and the setup, append and detach calls all go to the newest.
 * Update spreads every layer that is due and then lets the newest finished one replace the settled
 * shape.
 */
#include "games/flood/board/shape_layers.h"

namespace mm::flood {

ShapeLayers::ShapeLayers(Cell boardSize, int quality, ShapeCells::IsMarked isMarked)
    : _boardSize(boardSize), _quality(quality), _isMarked(std::move(isMarked)) {}

// The serial keeps counting through an undo, so a new layer never takes the number of a dropped
// one.
void ShapeLayers::CreatePlayerShapeLayer(float floodingDelay) {
  _layers.push_back(
      std::make_unique<Layer>(Layer{.cells = ShapeCells(_boardSize, _quality, _isMarked),
                                    .serial = ++_layersMade,
                                    .delay = floodingDelay}));
}

void ShapeLayers::SetupPlayerShapeLayer(const std::vector<Cell>& shape,
                                        const std::vector<Cell>& added, int colorIndex,
                                        bool withoutFlooding) {
  if (_layers.empty()) return;
  Layer& layer = *_layers.back();
  layer.cells.Setup(shape, added, withoutFlooding);
  layer.colorIndex = colorIndex;
  // A flood with nothing new to spread has nothing to wait for.
  layer.flooding = !shape.empty() && !added.empty();
  layer.ended = !layer.flooding;
}

void ShapeLayers::AppendShapeDataIndex(const std::vector<Cell>& tiles) {
  if (!_layers.empty()) _layers.back()->cells.AppendShapeDataIndex(tiles);
}

void ShapeLayers::AppendShapeDataValue(const std::vector<Cell>& tiles) {
  if (_layers.empty()) return;
  // Tiles brought in after the flood has spread out still flow in.
  _layers.back()->cells.AppendShapeDataValue(tiles);
  _layers.back()->flooding = true;
  _layers.back()->ended = false;
}

void ShapeLayers::DetachShapeData(const std::vector<Cell>& tiles, const std::vector<Cell>& shape,
                                  int colorIndex) {
  if (!_layers.empty()) {
    _layers.back()->cells.DetachShapeDataIndex(tiles);
    return;
  }
  // With no flood to cut the tiles from, a painted layer of the remaining shape is pushed; it
  // counts as finished and settles in the next Update without effects.
  CreatePlayerShapeLayer();
  SetupPlayerShapeLayer(shape, {}, colorIndex, true);
}

void ShapeLayers::UndoBoardData(const std::vector<Cell>& shape, int colorIndex) {
  // The settled layer stays until Update puts the new one in its place.
  _layers.clear();
  CreatePlayerShapeLayer();
  SetupPlayerShapeLayer(shape, {}, colorIndex, true);
}

void ShapeLayers::Update(float seconds, bool levelStarted, bool effectsRunning) {
  const int count = static_cast<int>(_layers.size());
  for (int k = 0; k < count; ++k) {
    Layer& layer = *_layers[k];
    // The frame that uses up the delay does not spread yet.
    if (layer.delay > 0) {
      layer.delay -= seconds;
      continue;
    }
    if (!levelStarted || layer.ended) continue;
    // While effects run, a flood that has stopped is still stepped, since tiles may yet be added
    // to it.
    if (!layer.flooding && !effectsRunning) {
      layer.ended = true;
      continue;
    }
    // The newest spreads at speed 1, each older one a step faster.
    layer.flooding = layer.cells.Spread(seconds, static_cast<float>(count - k), kFill, kStep);
  }
  // Searches from the newest: if the middle one of three has finished, it settles, the oldest goes
  // with it and the newest floods on.
  for (int k = count - 1; k >= 0; --k) {
    if (_layers[k]->flooding || effectsRunning) continue;
    _settled = std::move(_layers[k]);
    _layers.erase(_layers.begin(), _layers.begin() + k + 1);
    return;
  }
}

}  // namespace mm::flood
