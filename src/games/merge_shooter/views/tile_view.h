#pragma once

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

// A number tile on the screen: on the board, in the shooter or in the preview.
class VuzizUdezuzo_TileScript : public Node {
 public:
  // Shows the number, or the joker, camera or rocket that the tile is.
  void setCurrentNum(int number, TileType type = TileType::Basic);
  int getCurrentNum() const { return _number; }
  TileType TileType() const { return _type; }
  // A camera that has its frames closes its shutter.
  void ShutCamera();

  // Slides into the tile that absorbs it, with the join and flash of its way, and fades. The
  // tile stands at `target` at once; `final` when the merged tile merges no further.
  void adjustTilePosition(Vec2 target, bool final);
  // A rocket's half passes the tile from that side: it turns over, shows its side, and comes back
  // with the new number.
  enum class HitSide { Up, Left, Right };
  void PlayDoubling(HitSide side, int newNumber);
  // The bump of a tile that took a new number.
  void PlayGrow();
  // A shake for a shot that the column refuses.
  void PlayRefused();
  // The pulse that hints at a possible merge with a full column.
  void animateIdle();
  void cancelIdle();
  // Bursts and goes.
  void destroyTile(Color burstColor);

 private:
  void Build() override;
  void DefineSlideClips();
  void DefineDoublingClips();
  void playAnimation(const std::string& name, float speed);

  Ref<Animator> animator;
  Ref<Node> _body;
  Ref<Image> _join, _flash, _side;
  // The number that the running doubling brings.
  int _doubledNumber = 0;
  // Where the body starts its slide, from the tile's own place.
  Vec2 _slideFrom{0};
  Ref<Image> _face;
  Ref<Image> _rocket;
  int _number = 0;
  enum TileType _type = TileType::Basic;
};

}  // namespace mm::merge_shooter
