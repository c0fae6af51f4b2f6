/*
 * Splits cells into random paths by small exchanges. CoverWithPaths starts a Cover with one path
 * per cell and calls TryToGrow until IsDone holds or the tries run out. A successful step moves
 * the tail of one path onto the end of a neighbour, so each cell stays in exactly one path, and
 * the number of paths falls only when a whole path is taken.
 */
#include "tools/levels/make_pipe_levels/path_cover.h"

#include <algorithm>
#include <map>

namespace mm::pipe_connect {
namespace {

constexpr int kShortestPath = 3;
constexpr int kTriesPerCell = 400;
// No path is longer than this many times the average.
constexpr int kLongestToAverage = 2;

// Starts with a path for each cell, and lets their ends take pieces of their neighbours.
class Cover {
 public:
  // The count must not be 0, as the length limit divides by it: 25 cells in 4 paths allow 2 * 25 /
  // 4 = 12 cells in a path.
  Cover(const std::set<Cell>& cells, int count)
      : _wanted(count), _longest(kLongestToAverage * std::ssize(cells) / count) {
    for (const Cell cell : cells) {
      _owner[cell] = _paths.size();
      _paths.push_back({cell});
    }
  }

  bool IsDone() const {
    return std::ssize(_paths) == _wanted && std::ranges::all_of(_paths, [](const Cells& path) {
             return std::ssize(path) >= kShortestPath;
           });
  }

  const std::vector<Cells>& Paths() const { return _paths; }

  void TryToGrow(Random& random) {
    const size_t taker = random.Range(0, static_cast<int>(_paths.size()));
    if (random.Chance(0.5f)) std::ranges::reverse(_paths[taker]);
    const Cell next = _paths[taker].back() + random.Pick(kSideSteps);
    if (!_owner.contains(next) || _owner[next] == taker) return;

    const size_t giver = _owner[next];
    // The giver keeps the cells before `next`: when A B takes from C D E at D, the paths become A
    // B D E and C.
    const Cells piece(std::ranges::find(_paths[giver], next), _paths[giver].end());
    const bool merges = piece.size() == _paths[giver].size();
    // No step adds a path, so a merge at the wanted count could not be made up for.
    if (merges && std::ssize(_paths) == _wanted) return;
    if (!CanAppend(taker, piece)) return;

    _paths[giver].resize(_paths[giver].size() - piece.size());
    _paths[taker].insert(_paths[taker].end(), piece.begin(), piece.end());
    Claim(taker);
    if (merges) Remove(giver);
  }

 private:
  bool CanAppend(size_t path, const Cells& piece) const {
    if (std::ssize(_paths[path]) + std::ssize(piece) > _longest) return false;
    int contacts = 0;
    for (const Cell cell : piece) {
      for (const Cell step : kSideSteps) {
        const auto owner = _owner.find(cell + step);
        if (owner != _owner.end() && owner->second == path) ++contacts;
      }
    }
    // The one contact is the join itself; a second would make the longer path touch itself.
    return contacts == 1;
  }

  void Claim(size_t path) {
    for (const Cell cell : _paths[path]) {
      _owner[cell] = path;
    }
  }

  void Remove(size_t path) {
    std::swap(_paths[path], _paths.back());
    // The former last path now has this index, so its cells must be given their new owner.
    Claim(path);
    _paths.pop_back();
  }

  std::ptrdiff_t _wanted, _longest;
  std::vector<Cells> _paths;
  // Must mirror _paths, since TryToGrow finds the giver through it.
  std::map<Cell, size_t> _owner;
};

}  // namespace

std::optional<std::vector<Cells>> CoverWithPaths(const std::set<Cell>& cells, int count,
                                                 Random& random) {
  Cover cover(cells, count);
  for (auto tries = kTriesPerCell * cells.size(); tries > 0; --tries) {
    cover.TryToGrow(random);
    if (cover.IsDone()) return cover.Paths();
  }
  return std::nullopt;
}

}  // namespace mm::pipe_connect
