#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace mm {

class GameRoot;
class Random;

// What the finger does, in global canvas units: one point is a tap, more are a drag through them.
using Gesture = std::vector<Vec2>;

// How well a bot plays. The expert tunes the levels; the novice, who takes the best move that it
// sees and never plans, checks that the early levels suit a new player.
enum class BotSkill { Expert, Novice };

// Plays one mini-game as a player would: it reads the board and changes it only by gestures. One
// bot plays one level.
class Bot {
 public:
  virtual ~Bot() = default;

  // Asked on every frame on which the host lets the game take input. Nothing means that the board
  // is busy. `random` is the bot's own, so its choices leave the game's numbers alone.
  virtual std::optional<Gesture> NextMove(GameRoot& game, Random& random) = 0;
};

// A tap on the closing button of a lesson that explains and holds the board until the player
// closes it; nothing while no such lesson is up. The bot of a game that shows such lessons asks
// this before it reads the board.
std::optional<Gesture> CloseLesson(const GameRoot& game);

}  // namespace mm
