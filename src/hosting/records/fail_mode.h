#pragma once

namespace mm {

// How a level was lost. It picks the fail message and the remedy that a play-on offers.
enum class FailMode { OutOfMoves = 0, OutOfSpace = 1, Glass = 2, Bomb = 3, Curtain = 4 };

}  // namespace mm
