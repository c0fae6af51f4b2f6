#pragma once

#include "games/common/bot.h"

namespace mm::tile_match {

// Taps the uncovered tiles that it can see: first one that completes a three in the bar, then one
// that pairs with a tile there, then the icon that lies free most often; a bomb that counts down
// draws it to its icon. A mystery tile's icon is
// hidden from it until the tile is taken. It keeps the last slot for a tile that completes a three.
// The novice looks no further than the bar: it weighs neither bombs nor the tiles that a tap frees.
class TileMatchBot : public Bot {
 public:
  explicit TileMatchBot(BotSkill skill = BotSkill::Expert) : _skill(skill) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  BotSkill _skill;
};

}  // namespace mm::tile_match
