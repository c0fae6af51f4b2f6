#include "games/pipe_connect/novice_routes.h"

#include <algorithm>
#include <map>
#include <queue>

#include "platform/lists.h"
#include "platform/random.h"

namespace mm::pipe_connect {
namespace {

// A new player now and then joins whichever pair catches the eye, not the nearest.
constexpr float kWanderChance = 0.25f;

bool IsBeside(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

// What the novice sees of the board: which cells a pair's pipe may pass.
class View {
 public:
  View(const Board& board, const Pipes& pipes) : _board(board), _pipes(pipes) {}

  bool IsEmpty(Cell cell) const {
    return _board.HasTile(cell) && !_board.HoleAt(cell) && !_pipes.checkIfContains(cell);
  }

  // An empty cell, the pair's own pipe, which a new drag from its hole lays afresh, or its holes.
  bool IsFreeFor(int pair, Cell cell) const {
    if (!_board.HasTile(cell)) return false;
    if (const std::optional<int> hole = _board.HoleAt(cell)) return *hole == pair;
    const std::optional<int> owner = _pipes.checkIfContains(cell);
    return !owner || *owner == pair;
  }

  // A shortest way between two cells through what `passable` lets by, in a random one of the
  // shortest; empty when there is none.
  template <typename Passable>
  Cells ShortestWay(Cell from, Cell to, Passable passable, Random& random) const {
    std::map<Cell, Cell> cameFrom{{from, from}};
    std::queue<Cell> frontier({from});
    while (!frontier.empty() && !cameFrom.contains(to)) {
      const Cell cell = frontier.front();
      frontier.pop();
      auto steps = kSideSteps;
      random.Shuffle(steps);
      for (const Cell step : steps) {
        const Cell next = cell + step;
        if (cameFrom.contains(next) || !passable(next)) continue;
        cameFrom[next] = cell;
        frontier.push(next);
      }
    }
    if (!cameFrom.contains(to)) return {};
    Cells way{to};
    while (way.back() != from)
      way.push_back(cameFrom.at(way.back()));
    std::ranges::reverse(way);
    return way;
  }

  // From hole to hole through the cells that are free for the pair and pass `also`.
  template <typename Also>
  Cells FreeWay(int pair, Also also, Random& random) const {
    const auto [first, second] = _board.findMatchingHole(pair);
    return ShortestWay(
        first, second, [&](Cell c) { return IsFreeFor(pair, c) && also(c); }, random);
  }

  Cells FreeWay(int pair, Random& random) const {
    return FreeWay(pair, [](Cell) { return true; }, random);
  }

  // The pair's shortest way were another pair's pipe lifted off the board.
  Cells WayPast(int pair, int lifted, Random& random) const {
    const Cells& pipe = _pipes.PipeOf(lifted);
    const auto [first, second] = _board.findMatchingHole(pair);
    const auto passes = [&](Cell c) {
      return IsFreeFor(pair, c) || (!_board.HoleAt(c) && Has(pipe, c));
    };
    return ShortestWay(first, second, passes, random);
  }

  // The pipe bent out, again and again, round pairs of empty cells that lie beside two of its
  // cells in a row.
  Cells Widened(Cells route) const {
    std::set<Cell> taken(route.begin(), route.end());
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t k = 0; k + 1 < route.size() && !grew; ++k) {
        for (const Cell step : kSideSteps) {
          const Cell a = route[k] + step;
          const Cell b = route[k + 1] + step;
          if (!IsEmpty(a) || !IsEmpty(b) || taken.contains(a) || taken.contains(b)) continue;
          route.insert(route.begin() + static_cast<long>(k) + 1, {a, b});
          taken.insert({a, b});
          grew = true;
          break;
        }
      }
    }
    return route;
  }

  // A tile that a pipe of the pair may be drawn over, cutting whatever pipe lies there.
  bool IsOpenFor(int pair, Cell cell) const {
    if (!_board.HasTile(cell)) return false;
    const std::optional<int> hole = _board.HoleAt(cell);
    return !hole || *hole == pair;
  }

  // The short way from hole to hole across the other pipes.
  Cells WayAcross(int pair, Random& random) const {
    const auto [first, second] = _board.findMatchingHole(pair);
    return ShortestWay(first, second, [&](Cell c) { return IsOpenFor(pair, c); }, random);
  }

  // The pipe led from its first hole through a cell beside it and on to its second hole, round
  // the other pipes, or with `crosses` across them.
  Cells Through(int pair, Cell gap, bool crosses, Random& random) const {
    const auto passes = [&](Cell c) { return crosses ? IsOpenFor(pair, c) : IsFreeFor(pair, c); };
    const auto [first, second] = _board.findMatchingHole(pair);
    const Cells there = ShortestWay(first, gap, passes, random);
    if (there.empty()) return {};
    const std::set<Cell> used(there.begin(), there.end());
    const Cells back =
        ShortestWay(gap, second, [&](Cell c) { return passes(c) && !used.contains(c); }, random);
    if (back.empty()) return {};
    Cells route = there;
    route.insert(route.end(), back.begin() + 1, back.end());
    return route;
  }

 private:
  const Board& _board;
  const Pipes& _pipes;
};

std::vector<int> Pairs(const Board& board, Random& random) {
  std::vector<int> pairs(static_cast<size_t>(board.getHolesLength()));
  for (int pair = 0; pair < std::ssize(pairs); ++pair)
    pairs[pair] = pair;
  random.Shuffle(pairs);
  return pairs;
}

// The open pair with the shortest free way, or now and then any open pair with one.
Cells JoinAPair(const View& view, const Board& board, const Pipes& pipes, Random& random) {
  Cells best;
  const bool wanders = random.Chance(kWanderChance);
  for (const int pair : Pairs(board, random)) {
    if (pipes.IsComplete(pair)) continue;
    const Cells way = view.FreeWay(pair, random);
    if (way.empty()) continue;
    if (wanders) return way;
    if (best.empty() || way.size() < best.size()) best = way;
  }
  return best;
}

// No open pair has a free way: a pipe that walls one off is drawn round another way, one that
// leaves the walled-off pair a way through.
Cells BackOut(const View& view, const Board& board, const Pipes& pipes, Random& random) {
  const std::vector<int> pairs = Pairs(board, random);
  for (const int pair : pairs) {
    if (pipes.IsComplete(pair)) continue;
    for (const int blocker : pairs) {
      if (blocker == pair || pipes.PipeOf(blocker).size() < 2) continue;
      const Cells way = view.WayPast(pair, blocker, random);
      if (way.empty()) continue;
      const auto keepsOff = [&](Cell c) { return !Has(way, c); };
      if (Cells round = view.FreeWay(blocker, keepsOff, random); !round.empty()) return round;
    }
  }
  return {};
}

// Every pair is joined but cells are empty: a pipe beside a gap is bent into it.
Cells FillAGap(const View& view, const Board& board, const Pipes& pipes, Random& random) {
  const std::vector<int> pairs = Pairs(board, random);
  for (const int pair : pairs) {
    const Cells& pipe = pipes.PipeOf(pair);
    if (const Cells wider = view.Widened(pipe); wider.size() > pipe.size()) return wider;
  }
  Cells gaps = pipes.EmptySpots();
  random.Shuffle(gaps);
  // Round the other pipes first, where that leaves fewer gaps than it opens; a gap that no pipe
  // can reach so is pushed into across them.
  for (const bool crosses : {false, true}) {
    for (const Cell gap : gaps) {
      for (const int pair : pairs) {
        const Cells& pipe = pipes.PipeOf(pair);
        if (std::ranges::none_of(pipe, [&](Cell c) { return IsBeside(c, gap); })) continue;
        const Cells route = view.Through(pair, gap, crosses, random);
        if (!route.empty() && (crosses || route.size() > pipe.size())) return route;
      }
    }
  }
  return {};
}

// Stuck: an open pair, or any pair, is drawn the short way across whatever lies between.
Cells CutAcross(const View& view, const Board& board, const Pipes& pipes, Random& random) {
  std::vector<int> open;
  for (const int pair : Pairs(board, random)) {
    if (!pipes.IsComplete(pair)) open.push_back(pair);
  }
  const int pair = open.empty() ? random.Range(0, board.getHolesLength()) : open.front();
  return view.WayAcross(pair, random);
}

}  // namespace

Cells ChooseNoviceRoute(const Board& board, const Pipes& pipes, Random& random) {
  const View view(board, pipes);
  if (pipes.AreAllComplete()) {
    if (Cells route = FillAGap(view, board, pipes, random); !route.empty()) return route;
  } else {
    if (Cells route = JoinAPair(view, board, pipes, random); !route.empty()) return route;
    if (Cells route = BackOut(view, board, pipes, random); !route.empty()) return route;
  }
  return CutAcross(view, board, pipes, random);
}

}  // namespace mm::pipe_connect
