#include "games/pipe_connect/bot_routes.h"

#include <algorithm>
#include <optional>

namespace mm::pipe_connect {
namespace {

// Enough for the largest shipped boards many times over; a board that needs more is given up.
constexpr long kMostSteps = 5'000'000;

constexpr int kFree = -1;
constexpr int kOutside = -2;

// Grows one pipe a cell at a time, always the one with the fewest ways on, and goes back as soon
// as a cell can no longer be filled or a pair can no longer be joined.
class RouteSearch {
 public:
  explicit RouteSearch(const Board& board)
      : _size(board.Size()), _owner(static_cast<size_t>(_size.x * _size.y), kOutside) {
    for (const Cell cell : board.Tiles()) {
      _owner[Index(cell)] = kFree;
    }
    for (int pair = 0; pair < board.getHolesLength(); ++pair) {
      const auto [first, second] = board.findMatchingHole(pair);
      _owner[Index(first)] = _owner[Index(second)] = pair;
      _pipes.push_back({.route = {first}, .end = second});
    }
  }

  std::vector<Cells> Run() {
    if (!Grow()) return {};
    std::vector<Cells> routes;
    for (const Pipe& pipe : _pipes) {
      routes.push_back(pipe.route);
    }
    return routes;
  }

 private:
  struct Pipe {
    Cells route;
    Cell end;
    bool joined = false;
  };

  bool Grow() {
    if (++_steps > kMostSteps) return false;
    const std::optional<int> pair = MostConstrained();
    if (!pair) return std::ranges::find(_owner, kFree) == _owner.end();
    Pipe& pipe = _pipes[*pair];
    for (const Cell next : WaysOn(*pair)) {
      if (next == pipe.end) {
        pipe.joined = true;
        pipe.route.push_back(next);
        if (IsStillSolvable() && Grow()) return true;
        pipe.route.pop_back();
        pipe.joined = false;
        continue;
      }
      _owner[Index(next)] = *pair;
      pipe.route.push_back(next);
      if (IsStillSolvable() && Grow()) return true;
      pipe.route.pop_back();
      _owner[Index(next)] = kFree;
    }
    return false;
  }

  // The open pipe with the fewest cells to go on to; a pipe with none ends this branch at once.
  std::optional<int> MostConstrained() const {
    std::optional<int> best;
    size_t fewest = SIZE_MAX;
    for (int pair = 0; pair < std::ssize(_pipes); ++pair) {
      if (_pipes[pair].joined) continue;
      const size_t ways = WaysOn(pair).size();
      if (ways < fewest) std::tie(best, fewest) = std::pair(pair, ways);
    }
    return best;
  }

  Cells WaysOn(int pair) const {
    const Pipe& pipe = _pipes[pair];
    Cells ways;
    for (const Cell step : kSideSteps) {
      const Cell next = pipe.route.back() + step;
      if (next == pipe.end || OwnerOf(next) == kFree) ways.push_back(next);
    }
    return ways;
  }

  bool IsStillSolvable() const { return !HasDeadEnd() && AreRegionsReachable(); }

  // A free cell lies inside a route, so it needs two neighbours that a route can still come from.
  bool HasDeadEnd() const {
    for (int index = 0; index < std::ssize(_owner); ++index) {
      if (_owner[index] != kFree) continue;
      int open = 0;
      for (const Cell step : kSideSteps) {
        open += IsOpenFor(CellOf(index) + step) ? 1 : 0;
      }
      if (open < 2) return true;
    }
    return false;
  }

  // A free cell, or the open end or the far hole of a pipe that is not joined yet.
  bool IsOpenFor(Cell cell) const {
    const int owner = OwnerOf(cell);
    if (owner == kFree) return true;
    if (owner < 0 || _pipes[owner].joined) return false;
    return cell == _pipes[owner].route.back() || cell == _pipes[owner].end;
  }

  // Every open pipe can still reach its far hole through free cells, and every area of free cells
  // borders a pipe that can pass through it.
  bool AreRegionsReachable() const {
    const std::vector<int> region = Regions();
    std::vector<bool> isServed(static_cast<size_t>(std::ranges::max(region) + 1), false);
    for (int pair = 0; pair < std::ssize(_pipes); ++pair) {
      const Pipe& pipe = _pipes[pair];
      if (pipe.joined) continue;
      const std::vector<int> fromHead = RegionsBeside(pipe.route.back(), region);
      const std::vector<int> fromEnd = RegionsBeside(pipe.end, region);
      bool reaches = IsBeside(pipe.route.back(), pipe.end);
      for (const int each : fromHead) {
        if (std::ranges::find(fromEnd, each) == fromEnd.end()) continue;
        reaches = true;
        isServed[each] = true;
      }
      if (!reaches) return false;
    }
    for (int index = 0; index < std::ssize(_owner); ++index) {
      if (_owner[index] == kFree && !isServed[region[index]]) return false;
    }
    return true;
  }

  // The number of the area of free cells that each free cell belongs to, -1 elsewhere.
  std::vector<int> Regions() const {
    std::vector<int> region(_owner.size(), -1);
    int count = 0;
    for (int start = 0; start < std::ssize(_owner); ++start) {
      if (_owner[start] != kFree || region[start] >= 0) continue;
      std::vector<Cell> stack{CellOf(start)};
      region[start] = count;
      while (!stack.empty()) {
        const Cell cell = stack.back();
        stack.pop_back();
        for (const Cell step : kSideSteps) {
          const Cell next = cell + step;
          if (OwnerOf(next) != kFree || region[Index(next)] >= 0) continue;
          region[Index(next)] = count;
          stack.push_back(next);
        }
      }
      ++count;
    }
    return region;
  }

  std::vector<int> RegionsBeside(Cell cell, const std::vector<int>& region) const {
    std::vector<int> beside;
    for (const Cell step : kSideSteps) {
      const Cell next = cell + step;
      if (OwnerOf(next) == kFree) beside.push_back(region[Index(next)]);
    }
    return beside;
  }

  static bool IsBeside(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

  bool IsOnBoard(Cell cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y;
  }
  int OwnerOf(Cell cell) const { return IsOnBoard(cell) ? _owner[Index(cell)] : kOutside; }
  size_t Index(Cell cell) const { return static_cast<size_t>(cell.y * _size.x + cell.x); }
  Cell CellOf(int index) const { return {index % _size.x, index / _size.x}; }

  Cell _size;
  // For each cell: kFree, kOutside, or the pair whose hole or pipe it holds.
  std::vector<int> _owner;
  std::vector<Pipe> _pipes;
  long _steps = 0;
};

}  // namespace

std::vector<Cells> FindRoutes(const Board& board) { return RouteSearch(board).Run(); }

}  // namespace mm::pipe_connect
