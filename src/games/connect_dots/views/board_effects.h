#pragma once

#include "engine/scene/node.h"
#include "games/connect_dots/rules/dot.h"

namespace mm::connect_dots {

// What bursts and flies over the board. Places are in the board's own space. An effect removes
// itself, unless it is returned.
class BoardEffects : public Node {
 public:
  // The dot, shown at `at`, swells and breaks into drops of its colour.
  void BurstDot(const Dot& dot, Vec2 at);
  void Splash(Vec2 at, EnumTileType type);
  void Confetti(Vec2 at);
  // A ring that spreads from a dot as it joins the chain.
  void Ripple(Vec2 at, Color color);
  // One rocket of a firecracker, leaving along `step` after `delay` at `speed` units a second.
  void Rocket(Vec2 from, Cell step, Color color, bool rainbow, float delay, float speed);
  // The aim of a firecracker, with a mark on the last tile that it reaches. The caller removes it.
  Node& PreviewLine(Vec2 from, Vec2 to, Color color);
  // A frame round the 2 x 2 block with these opposite corners. The caller removes it.
  Node& SquareMark(Vec2 corner, Vec2 opposite);
};

}  // namespace mm::connect_dots
