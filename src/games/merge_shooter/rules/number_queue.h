#pragma once

#include <deque>
#include <vector>

#include "games/merge_shooter/levels/level_data.h"
#include "games/merge_shooter/rules/board.h"

namespace mm {
class Random;
}

namespace mm::merge_shooter {

// Deals the shooter's numbers: the level's start pool first, then draws from a pool of the numbers
// from the lowest up to the highest that the board has reached.
class NumberQueue {
 public:
  NumberQueue(const spawnLevel& level, Random& random);

  // The number that the next shooter tile takes. A preview that carries a rocket makes a special
  // deal, which `preview` then names.
  int Deal(const Board& board, bool special);
  // The number that the preview shows.
  int Preview() const { return _queue.front(); }
  // Puts a number back in front of the queue.
  void PutBack(int number) { _queue.push_front(number); }

  int MaxReach() const { return _maxReach; }
  const std::vector<int>& StartSequence() const { return _start; }

  // The pool from the lowest number up to `reach`, each number twice.
  static std::vector<int> spawnNumInFullRange(int min, int max, int reach);

 private:
  void Fill(const Board& board, bool special);
  int getNextNum(const Board& board, bool special);
  void shuffleNumbers(std::vector<int>& numbers);

  Random& _random;
  const int _max;
  const int _min;
  // A copy of the level's start pool, which deals take from.
  std::vector<int> _start;
  std::vector<int> _pool;
  std::deque<int> _queue;
  int _startIndex = 0;
  int _maxReach = 32;
};

}  // namespace mm::merge_shooter
