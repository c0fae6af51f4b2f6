/*
 * Makes one pipe board from a recipe and writes it as JSON text. MakeLevel reads the shape's
 * cells, lets CoverWithPaths split them at random, and has Paint turn each split into colour and
 * direction drawings, which Measure compares with the shortest routes. The boards found are sorted
 * by their detours, and the recipe's twist picks one. One random generator, seeded with the level
 * number, runs through all attempts, so their order decides the result.
 */
#include "tools/levels/make_pipe_levels/level_maker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "games/pipe_connect/rules/route_search.h"
#include "tools/levels/make_pipe_levels/path_cover.h"

namespace mm::pipe_connect {
namespace {

constexpr size_t kCandidates = 16;
constexpr int kMaxAttempts = 2000;
constexpr int kTutorialLevel = 1;

struct Candidate {
  spawnLevel level;
  // The cells by which the solutions are longer than the shortest routes.
  size_t detour = 0;
  bool isAllShortest = true;
};

// Rows go from the highest y down, so the text reads from top to bottom; a cell without an entry
// becomes a dot.
GridDrawing Draw(const TileGrid<char>& grid, Cell size) {
  GridDrawing drawing;
  for (int y = size.y - 1; y >= 0; --y) {
    std::vector<char> row;
    for (int x = 0; x < size.x; ++x) {
      row.push_back(grid.contains({x, y}) ? grid.at({x, y}) : '.');
    }
    drawing.push_back(fmt::format("{}", fmt::join(row, " ")));
  }
  return drawing;
}

char ArrowOf(Cell step) {
  return kArrowSymbols[std::ranges::find(kSideSteps, step) - kSideSteps.begin()];
}

// The first colours are the easiest to tell apart, so a board uses no more of them than it needs.
Layout Paint(std::vector<Cells> paths, Cell size) {
  TileGrid<char> colors, directions;
  for (size_t color = 0; color < paths.size(); ++color) {
    Cells& path = paths[color];
    if (path.back() < path.front()) std::ranges::reverse(path);
    for (size_t k = 0; k + 1 < path.size(); ++k) {
      colors[path[k]] = static_cast<char>(std::tolower(kHoleSymbols.at(color)));
      directions[path[k]] = ArrowOf(path[k + 1] - path[k]);
    }
    // Comes after the loop, which has put a lower-case letter on the first cell. The last cell
    // gets a hole symbol but no direction.
    colors[path.front()] = colors[path.back()] = kHoleSymbols.at(color);
  }
  return {Draw(colors, size), Draw(directions, size)};
}

Candidate Measure(const spawnLevel& level) {
  Candidate candidate{level};
  const Board board(level);
  for (int pair = 0; pair < board.getHolesLength(); ++pair) {
    const Cells shortest = FindPath_BFS(board, pair);
    candidate.detour += board.getPathFromIndex(pair).size() - shortest.size();
    // Stricter than a detour of 0: a stored path as long as the shortest one, but through other
    // cells, also clears the flag.
    candidate.isAllShortest &= board.getPathFromIndex(pair) == shortest;
  }
  return candidate;
}

std::string DrawingText(const GridDrawing& drawing) {
  return fmt::format("[\n      \"{}\"\n    ]", fmt::join(drawing, "\",\n      \""));
}

}  // namespace

spawnLevel MakeLevel(int level, const Recipe& recipe, const GridDrawing& shape) {
  std::set<Cell> cells;
  for (const auto& entry : ReadGridDrawing(shape)) {
    cells.insert(entry.first);
  }

  Random random(level);
  std::vector<Candidate> candidates;
  // Failed splits and rejected boards use up attempts too, so fewer than 16 candidates may remain.
  for (int attempt = 0; attempt < kMaxAttempts && candidates.size() < kCandidates; ++attempt) {
    const auto paths = CoverWithPaths(cells, recipe.pairs, random);
    if (!paths) continue;
    const Candidate candidate = Measure({.moveCount = recipe.pairs + recipe.spareMoves,
                                         .currLevel = Paint(*paths, GridDrawingSize(shape))});
    // The tutorial's hand shows the shortest routes, but moves on only for the stored ones.
    if (level != kTutorialLevel || candidate.isAllShortest) candidates.push_back(candidate);
  }
  if (candidates.empty()) {
    throw std::runtime_error(
        fmt::format("level {}: {} pairs do not cover \"{}\"", level, recipe.pairs, recipe.shape));
  }

  // Boards with equal detours keep the order in which they were found.
  std::ranges::stable_sort(candidates, {}, &Candidate::detour);
  // With 16 candidates, a twist of 0.5 gives 7.5, which rounds to index 8.
  return candidates.at(std::lround(recipe.twist * static_cast<float>(candidates.size() - 1))).level;
}

std::string LevelText(const spawnLevel& level) {
  return fmt::format(R"({{
  "moveCount": {},
  "layout": {{
    "colors": {},
    "directions": {}
  }}
}}
)",
                     level.moveCount, DrawingText(level.currLevel->colors),
                     DrawingText(level.currLevel->directions));
}

}  // namespace mm::pipe_connect
