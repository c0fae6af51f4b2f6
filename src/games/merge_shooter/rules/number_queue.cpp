#include "games/merge_shooter/rules/number_queue.h"

#include <algorithm>

#include "platform/random.h"

namespace mm::merge_shooter {
namespace {

// The queue holds the next shooter number and the preview's.
constexpr size_t kQueueLength = 2;
// What a special deal avoids: the number that a new tile has before it is dealt one.
constexpr int kDefaultTileNumber = 4;

}  // namespace

NumberQueue::NumberQueue(const spawnLevel& level, Random& random)
    : _random(random),
      _max(level.generateMaxNum),
      _min(std::max(kLowestNumber, std::min(level.generateMinNum, kHighestNumber))),
      _start(level.initialTilesPool) {
  for (const int skipped : level.skipTiles) {
    if (const auto entry = std::ranges::find(_start, skipped); entry != _start.end()) {
      _start.erase(entry);
    }
  }
  if (!level.initialTilesPool.empty() && _start.empty()) _start.push_back(_min);
  if (level.randomlyPickStart) shuffleNumbers(_start);
}

std::vector<int> NumberQueue::spawnNumInFullRange(int min, int max, int reach) {
  std::vector<int> pool;
  for (int number = min; number <= max && number <= reach; number *= 2) {
    pool.insert(pool.end(), 2, number);
  }
  return pool;
}

void NumberQueue::shuffleNumbers(std::vector<int>& numbers) {
  // Each square swaps with one before it, never with itself, as the levels were tuned with.
  for (int last = static_cast<int>(numbers.size()) - 1; last > 0; --last) {
    std::swap(numbers[last], numbers[_random.Range(0, last)]);
  }
}

int NumberQueue::Deal(const Board& board, bool special) {
  Fill(board, special);
  const int dealt = _queue.front();
  _queue.pop_front();
  return dealt;
}

void NumberQueue::Fill(const Board& board, bool special) {
  while (_queue.size() < kQueueLength) {
    const int number = getNextNum(board, special);
    if (number <= _maxReach) _queue.push_back(number);
  }
}

int NumberQueue::getNextNum(const Board& board, bool special) {
  for (const Square square : board.TilePlaces()) {
    const int number = board.TileAt(square)->number;
    if (number > _maxReach && _maxReach <= _max) _maxReach = number;
  }
  if (!special) {
    _pool = spawnNumInFullRange(_min, _max, _maxReach);
    shuffleNumbers(_pool);
  }
  int number = 0;
  if (_startIndex < std::ssize(_pool)) {
    number = _pool[_startIndex++];
  } else if (special) {
    const auto other = std::ranges::find_if(_pool, [](int n) { return n != kDefaultTileNumber; });
    number = other != _pool.end() ? *other : 2 * kDefaultTileNumber;
  } else {
    _pool = spawnNumInFullRange(_min, _max, _maxReach);
    shuffleNumbers(_pool);
    // The last square is never drawn, as the levels were tuned with.
    number = _pool[_random.Range(0, static_cast<int>(_pool.size()) - 1)];
  }
  if (!_start.empty()) {
    number = _start.front();
    _start.erase(_start.begin());
  }
  return number;
}

}  // namespace mm::merge_shooter
