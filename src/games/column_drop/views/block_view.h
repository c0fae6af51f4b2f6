#pragma once

#include <string>

#include "engine/scene/node.h"
#include "games/column_drop/rules/preview_queue.h"

namespace mm {
class Animator;
class BombFeature;
class GlassOverlay;
class Image;
}  // namespace mm

namespace mm::column_drop {

// One block on the screen: its colour or special, with glass, nails and a bomb over it. Cells of
// the board, the previews and the falling block are all drawn by one.
class BlockView : public Node {
 public:
  static constexpr float kFallSeconds = 0.075f;

  explicit BlockView(float side) : _side(side) {}

  // Brings the look up to the block; glass that it lost cracks.
  void Show(const Block& block);
  void ShowPreview(Preview preview);
  // Plays one of the states below; an unknown name is a fault.
  void Play(const std::string& state);
  // Lets the block's bomb count down one move, and burst when it reaches 0.
  void CountDownBomb();
  BombFeature& Bomb() const { return *_bomb; }
  Node& Body() const { return *_body; }
  float Side() const { return _side; }

 private:
  void Build() override;
  void DefineClips();
  void ShowBomb(int amount);
  void PlayIdle(MODE mode);

  float _side;
  Preview _shown;
  Ref<Node> _body;
  Ref<Image> _sprite, _nails;
  Ref<GlassOverlay> _glass;
  Ref<BombFeature> _bomb;
  Ref<Animator> _animator;
};

}  // namespace mm::column_drop
