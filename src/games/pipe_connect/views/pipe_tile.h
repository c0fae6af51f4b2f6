#pragma once

#include "engine/draw/image.h"
#include "games/pipe_connect/views/tile_art.h"

namespace mm::pipe_connect {

// One cell of the board: empty, a hole, or a piece of a pipe.
class PipeConnect_PipeTileScript : public Node {
 public:
  // The tints of the cell's background.
  enum class TileColor { Default, Selected, Drag };

  // Glows go on a layer of their own, so that no later cell covers them.
  explicit PipeConnect_PipeTileScript(Node& glowLayer) : _glowLayer(glowLayer) {}

  void setHoleTile(int color);
  // Pops a hole in.
  void Enter(float delay);

  // Shows the cell without a pipe.
  void ClearPipe();
  // Shows a pipe that enters by the step `previousVector` and leaves by the step `nextVector`.
  // Where the pipe starts or ends, that step is zero.
  void rotateSprite(Cell nextVector, Cell previousVector, int color);
  // Lights a hole that the finger has just taken up.
  void setHoleGlow(bool glow);
  // The background of a cell at rest, in a pipe, or in the pipe that help has just laid, which
  // takes the colour of `setSelectColor`.
  void colorPipeTile(TileColor color);
  void setSelectColor(Color color) { selectedColor = color; }
  Color getSelectColor() const { return selectedColor; }

  // The size pulse of the hole to reach. Stopping it also hides the fill hint.
  void startBlinking();
  void stopBlinking();
  void setFillText();

  void activateTileGlow();
  void activateTileImageGlow();

 private:
  void Build() override;
  void AddGlow(const Sprite& picture, Color color, float width);

  Node& _glowLayer;
  // The cell's background, tinted by colorPipeTile.
  Ref<Image> _background;
  // Behind a hole, the colour of its pipe.
  Ref<Image> colorTile;
  // The hole, or the colour that fills the cell of a pipe.
  Ref<Image> imageRenderer;
  // The piece of pipe.
  Ref<Image> glowObject;
  Ref<Node> fillText, _holeLight, _body;
  Color selectedColor = kWhite;
  int colorIndex = 0;
  bool holeTile = false;
};

}  // namespace mm::pipe_connect
