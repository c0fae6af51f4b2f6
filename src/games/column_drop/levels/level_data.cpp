/*
 * Checks a drawn level and turns it into records held by column. Problem returns the first problem
 * it meets as text, or an empty string, and its shape check runs before the tests that index into
 * the drawing. Columns does no checks of its own, so Problem must have come back empty for the
 * same data. Both strip the padding spaces first. Drawings are read by row and then column, while
 * the records are reached by column and then row.
 */
#include "games/column_drop/levels/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "games/common/level_limits.h"

namespace mm::column_drop {
namespace {

// The place of a symbol plus one is its colour: '1' is 1, '9' is 9, 'a' is 10 and 'l' is 21.
constexpr std::string_view kColorSymbols = "123456789abcdefghijkl";
constexpr int kMostColumns = 12;
constexpr int kMostRows = 40;
constexpr int kMostBombMoves = 99;
constexpr int kSmallestPiece = 2;

std::vector<std::string> Unpadded(const std::vector<std::string>& drawing) {
  std::vector<std::string> rows;
  for (const std::string& row : drawing) {
    std::string cells;
    std::ranges::copy_if(row, std::back_inserter(cells), [](char c) { return c != ' '; });
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::string FindShapeProblem(const std::vector<std::string>& rows) {
  if (rows.size() < 2 || std::ssize(rows) > kMostRows) {
    return fmt::format("the board needs 2 to {} rows", kMostRows);
  }
  const size_t width = rows.front().size();
  if (width < 1 || width > static_cast<size_t>(kMostColumns)) {
    return fmt::format("the board needs 1 to {} columns", kMostColumns);
  }
  for (size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].size() != width) return fmt::format("row {} is not as wide as the first", y);
    for (const char symbol : rows[y]) {
      // StateOfSymbol gives -1 for free cells and holes too, so these two must be let through
      // before it is asked.
      if (symbol != kFreeSymbol && symbol != kHoleSymbol && StateOfSymbol(symbol) < 0) {
        return fmt::format("row {} has the unknown symbol '{}'", y, symbol);
      }
    }
  }
  return {};
}

// A drawing over the board, of its size, in the given symbols.
std::string FindOverlayProblem(const std::string& name, const std::vector<std::string>& drawing,
                               const std::vector<std::string>& board, std::string_view symbols) {
  // An overlay may be left out altogether; one that is given must match the unpadded board cell
  // for cell.
  if (drawing.empty()) return {};
  const std::vector<std::string> rows = Unpadded(drawing);
  if (rows.size() != board.size()) return fmt::format("the {} has another height", name);
  for (size_t y = 0; y < rows.size(); ++y) {
    if (rows[y].size() != board[y].size()) return fmt::format("the {} has another width", name);
    for (const char symbol : rows[y]) {
      if (symbol != kFreeSymbol && symbols.find(symbol) == std::string_view::npos) {
        return fmt::format("the {} has the unknown symbol '{}'", name, symbol);
      }
    }
  }
  return {};
}

char At(const std::vector<std::string>& rows, int x, int y) {
  // An overlay left out reads as free everywhere, so Columns needs no case of its own for it.
  return rows.empty() ? kFreeSymbol : rows[y][x];
}

bool IsBlock(char symbol) { return StateOfSymbol(symbol) > 0; }

}  // namespace

char ColorSymbol(int state) {
  if (state == STATE::BLOCKED) return kObstacleSymbol;
  // The colour test keeps state - 1 between 0 and 20, inside the symbol list; EMPTY gives the free
  // symbol.
  return IsColor(state) ? kColorSymbols[state - 1] : kFreeSymbol;
}

int StateOfSymbol(char symbol) {
  if (symbol == kObstacleSymbol) return STATE::BLOCKED;
  const size_t index = kColorSymbols.find(symbol);
  return index == std::string_view::npos ? -1 : static_cast<int>(index) + 1;
}

std::string LevelData::Problem() const {
  if (moves < 1 || moves > kMostLevelMoves) return "the level needs a positive number of moves";
  const std::vector<std::string> rows = Unpadded(board);
  if (std::string problem = FindShapeProblem(rows); !problem.empty()) return problem;
  // Drops enter at the top row, so it may hold free cells and holes but no colour or obstacle, and
  // at least one of its cells must be free.
  if (std::ranges::any_of(rows.front(), IsBlock)) return "the top row must stay free";
  if (std::ranges::none_of(rows.front(), [](char c) { return c == kFreeSymbol; })) {
    return "the top row has no free cell to drop into";
  }
  for (const auto& [name, drawing, symbols] :
       {std::tuple{"glass", &glass, "123"}, std::tuple{"nails", &nails, "n"}}) {
    if (std::string problem = FindOverlayProblem(name, *drawing, rows, symbols); !problem.empty()) {
      return problem;
    }
  }
  const int width = static_cast<int>(rows.front().size());
  const int height = static_cast<int>(rows.size());
  const auto inside = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  for (const BombSpot& bomb : bombs) {
    // The bounds test comes first, as the symbol is then read at that very place.
    if (!inside(bomb.x, bomb.y) || !IsColor(StateOfSymbol(rows[bomb.y][bomb.x]))) {
      return fmt::format("the bomb at {}, {} is not on a coloured block", bomb.x, bomb.y);
    }
    if (bomb.amount < 1 || bomb.amount > kMostBombMoves) {
      return fmt::format("the bomb at {}, {} needs 1 to {} moves", bomb.x, bomb.y, kMostBombMoves);
    }
  }
  std::set<std::pair<int, int>> linked;
  for (const std::vector<LinkCell>& piece : links) {
    if (std::ssize(piece) < kSmallestPiece) return "a linked piece needs two cells at least";
    for (const LinkCell& cell : piece) {
      if (!inside(cell.x, cell.y) || rows[cell.y][cell.x] != kObstacleSymbol) {
        return fmt::format("the linked cell {}, {} is not an obstacle", cell.x, cell.y);
      }
      // insert reports false for a cell already seen, whether in this piece or in an earlier one.
      if (!linked.insert({cell.x, cell.y}).second) {
        return fmt::format("the cell {}, {} is in two linked pieces", cell.x, cell.y);
      }
    }
  }
  for (const int color : queue) {
    if (!IsColor(color)) return fmt::format("the queue holds {}, which is no colour", color);
  }
  return {};
}

LevelColumns LevelData::Columns() const {
  const std::vector<std::string> rows = Unpadded(board);
  const std::vector<std::string> glassRows = Unpadded(glass);
  const std::vector<std::string> nailRows = Unpadded(nails);
  const int width = static_cast<int>(rows.front().size());
  LevelColumns columns(width, std::vector<levelDataParams>(rows.size()));
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < std::ssize(rows); ++y) {
      levelDataParams& record = columns[x][y];
      const char symbol = rows[y][x];
      GLDTool& tile = record.tileData.emplace();
      tile.holeTile = symbol == kHoleSymbol;
      // Free cells and holes have no colour, so their -1 is raised to EMPTY; holeTile tells the
      // two apart.
      tile.tileState = std::max(STATE::EMPTY, StateOfSymbol(symbol));
      const char layers = At(glassRows, x, y);
      record.glassCount = layers == kFreeSymbol ? 0 : layers - '0';
      // A nail drawn over a free cell or a hole passes Problem and is dropped here.
      record.hasNails = At(nailRows, x, y) == kNailSymbol && IsBlock(symbol);
    }
  }
  for (const BombSpot& bomb : bombs) {
    columns[bomb.x][bomb.y].bombAmount = bomb.amount;
  }
  for (const std::vector<LinkCell>& piece : links) {
    for (const LinkCell& cell : piece) {
      GLDTool& tile = *columns[cell.x][cell.y].tileData;
      tile.linkedSprite = 0;
      // Each cell lists its partners as offsets from itself: in a piece of (2, 5), (3, 5) and (2,
      // 6), the cell (3, 5) gets (-1, 0) and (-1, 1).
      for (const LinkCell& other : piece) {
        if (other.x != cell.x || other.y != cell.y) {
          tile.nextLinkLocations.push_back({other.x - cell.x, other.y - cell.y});
        }
      }
    }
  }
  return columns;
}

}  // namespace mm::column_drop
