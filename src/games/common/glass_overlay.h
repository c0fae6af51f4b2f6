#pragma once

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;

// Glass over a board cell, of one to three layers, each with its own look. Losing a layer cracks
// the pane; losing the last shatters it. The node draws `side` units square, centred on the cell.
class GlassOverlay : public Node {
 public:
  static constexpr int kMostLayers = 3;
  static constexpr float kCrackSeconds = 0.35f;
  static constexpr float kBreakSeconds = 0.5f;

  explicit GlassOverlay(float side) : _side(side) {}

  // Held to 0 to 3. With `animate`, fewer layers crack or shatter the pane and more pop in.
  void SetLayers(int layers, bool animate);
  int Layers() const { return _layers; }

 private:
  void Build() override;
  void BuildPane();
  void DefineClips();

  float _side;
  int _layers = 0;
  Ref<Image> _pane, _crack;
  Ref<Node> _shards;
  Ref<Animator> _animator;
};

}  // namespace mm
