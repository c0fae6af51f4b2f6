#pragma once

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

// A number tile on the screen: on the board, in the shooter or in the preview.
class VuzizUdezuzo_TileScript : public Node {
 public:
  static constexpr float kIdleStepSeconds = 1;
  static constexpr const char* kIdleState = "tile_idle_pulse";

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
  // The pulse that hints at a possible merge with a full column, in steps of `customTime`.
  void animateIdle(float customTime = kIdleStepSeconds);
  // Stops the pulse; a shrunken tile grows back gently, or at once when `forceful`.
  void cancelIdle(bool forceful = false);
  // Bursts and goes.
  void destroyTile(Color burstColor);

 private:
  void Build() override;
  void DefineSlideClips();
  void DefineDoublingClips();
  void DefineIdleClip();
  void playAnimation(const std::string& name, float speed);

  Ref<Animator> animator;
  Ref<Node> _body;
  Ref<Image> _join, _flash, _side;
  // Brings a shrunken tile back before its pulse starts.
  Tween _idleStart;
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
