/*
 * Builds column-drop levels: fixed boards for the first three, and for the rest a board drawn from
 * the level number and the attempt. PlanOf settles the size and the colours, Fill stacks the
 * blocks, and later steps add obstacles, links, glass, nails and bombs as the numbers rise. They
 * all draw from one generator in turn, so adding or moving a draw changes what follows it.
 * LevelText writes the result as JSON.
 */
#include "tools/levels/make_column_drop_levels/level_maker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>

#include "platform/random.h"

namespace mm::column_drop {
namespace {

// The tutorial boards. Level 1 is won by drops into columns 1, 0 and 0; level 2's drop into
// column 1 makes four; level 3's drop into column 2 makes five, and its special then makes four
// in column 0.
LevelData Tutorial(int level) {
  switch (level) {
    case 1:
      return {.moves = 12, .board = {"...", "...", "2..", "2.1", "331"}, .queue = {1, 2, 3}};
    case 2:
      return {.moves = 14,
              .board = {"....", "....", "....", "2..3", "3..2", "1.11"},
              .queue = {1, 2, 3}};
    default:
      return {.moves = 14,
              .board = {".....", ".....", ".2...", ".2...", "23..4", "44.33", "11.11"},
              .queue = {1, 2, 4, 3}};
  }
}

// Colours that differ most come first.
constexpr std::array kPalette{1, 20, 8, 3, 5, 2, 11, 4, 6, 18, 9, 14};

// The size of a board before it is filled. `rows` includes the `freeRows` at the top, which start
// empty, so the stack gets only the difference.
struct Plan {
  int columns;
  int rows;
  int colors;
  int freeRows;
};

// Later attempts at a board that the bot cannot win make it a little lower.
Plan PlanOf(int level, int attempt, Random& random) {
  const int colors = level <= 10 ? 3 : level <= 30 ? 4 : level <= 60 ? 5 : 6;
  // From level 14 every seventh board is taller than the screen, and scrolls as it empties.
  const bool tall = level % 7 == 0 && level >= 14;
  // Range leaves out its upper bound, as the indexes drawn with it below need, so this adds -1, 0
  // or 1. Level 4 gets 6 or 7 columns, level 60 gets 7 or 8.
  const int columns = std::clamp(6 + level / 30 + random.Range(-1, 2), 6, 8);
  // Every eighth attempt takes a row off, down to a stack of two. Level 21 starts with 10 rows of
  // blocks and is down to 8 at attempt 16.
  const int stack =
      std::max(2, (tall ? 10 + level / 30 : 3 + level / 30 + random.Range(0, 2)) - attempt / 8);
  const int freeRows = tall ? 3 : 3 + random.Range(0, 2);
  return {columns, stack + freeRows, colors, freeRows};
}

// The blocks of one colour joined to a cell, counting the cell as that colour.
int GroupSize(const std::vector<std::string>& board, int x, int y, char color) {
  // The list is both the queue and the record of visited cells. It grows during the loop, so the
  // loop goes by index and copies each pair: a push may move the storage.
  std::vector<std::pair<int, int>> seen{{x, y}};
  for (size_t i = 0; i < seen.size(); ++i) {
    const auto [cx, cy] = seen[i];
    for (const auto [dx, dy] : {std::pair{0, -1}, {0, 1}, {-1, 0}, {1, 0}}) {
      const int nx = cx + dx;
      const int ny = cy + dy;
      if (ny < 0 || ny >= std::ssize(board) || nx < 0 || nx >= std::ssize(board[ny])) continue;
      if (board[ny][nx] != color || std::ranges::count(seen, std::pair{nx, ny}) > 0) continue;
      seen.push_back({nx, ny});
    }
  }
  return static_cast<int>(seen.size());
}

void Fill(LevelData& level, const Plan& plan, Random& random, int number) {
  std::vector<int> colors(kPalette.begin(), kPalette.end());
  // Turning the palette by the level number gives neighbouring levels different sets: level 13
  // starts one place on and keeps 20, 8, 3 and 5.
  std::rotate(colors.begin(), colors.begin() + (number % colors.size()), colors.end());
  colors.resize(plan.colors);
  level.board.assign(plan.rows, std::string(plan.columns, kFreeSymbol));
  for (int x = 0; x < plan.columns; ++x) {
    // Rows count from the top, so a column begins right below the free rows or one row lower,
    // which leaves the top edge uneven.
    const int top = std::min(plan.rows - 1, plan.freeRows + random.Range(0, 2));
    for (int y = plan.rows - 1; y >= top; --y) {
      const bool obstacle = number >= 13 && random.Chance(0.08f + 0.001f * number);
      if (obstacle) {
        level.board[y][x] = kObstacleSymbol;
        continue;
      }
      char symbol = ColorSymbol(random.Pick(colors));
      // The symbol from the last redraw leaves this loop untested, so the line after it tests
      // again and settles for an obstacle if need be. As each block is tested when it is placed,
      // the filled board never has three joined blocks of one colour.
      for (int attempt = 0; attempt < 20; ++attempt) {
        if (GroupSize(level.board, x, y, symbol) < 3) break;
        symbol = ColorSymbol(random.Pick(colors));
      }
      level.board[y][x] = GroupSize(level.board, x, y, symbol) < 3 ? symbol : kObstacleSymbol;
    }
  }
}

void AddLinks(LevelData& level, Random& random) {
  for (int y = 1; y < std::ssize(level.board); ++y) {
    for (int x = 0; x + 1 < std::ssize(level.board[y]); ++x) {
      if (level.board[y][x] != kObstacleSymbol || level.board[y][x + 1] != kObstacleSymbol)
        continue;
      if (!random.Chance(0.6f)) continue;
      level.links.push_back({{x, y}, {x + 1, y}});
      // Together with the loop's own step this passes over both cells, so no obstacle belongs to
      // two links.
      ++x;
    }
  }
}

std::vector<std::string> Overlay(const LevelData& level, Random& random, float chance, char mark) {
  std::vector<std::string> drawing(level.board.size(), std::string(level.board[0].size(), '.'));
  bool any = false;
  for (size_t y = 1; y < level.board.size(); ++y) {
    for (size_t x = 0; x < level.board[y].size(); ++x) {
      if (!IsColor(StateOfSymbol(level.board[y][x])) || !random.Chance(chance)) continue;
      drawing[y][x] = mark == 'g' ? static_cast<char>('1' + random.Range(0, 3)) : mark;
      any = true;
    }
  }
  // An overlay without a single mark comes back empty, which makes LevelText leave out its field.
  return any ? drawing : std::vector<std::string>{};
}

void AddBombs(LevelData& level, Random& random, int count) {
  // The limit on tries ends the search on a board with few coloured blocks, so there may be fewer
  // bombs than asked for. Their amount stays 0 until the caller sets it.
  for (int tries = 0; tries < 100 && std::ssize(level.bombs) < count; ++tries) {
    const int y = random.Range(1, static_cast<int>(level.board.size()));
    const int x = random.Range(0, static_cast<int>(level.board[0].size()));
    if (!IsColor(StateOfSymbol(level.board[y][x]))) continue;
    level.bombs.push_back({.x = x, .y = y, .amount = 0});
  }
}

std::string DrawingText(const std::vector<std::string>& drawing) {
  std::vector<std::string> rows;
  for (const std::string& row : drawing) {
    std::string spaced;
    for (const char cell : row) {
      if (!spaced.empty()) spaced += ' ';
      spaced += cell;
    }
    rows.push_back(fmt::format("\"{}\"", spaced));
  }
  return fmt::format("[\n    {}\n  ]", fmt::join(rows, ",\n    "));
}

}  // namespace

// The levels that teach obstacles and links show a few of them.
void ForceObstacles(LevelData& level, Random& random, int count) {
  for (int tries = 0; tries < 200 && count > 0; ++tries) {
    const int y = random.Range(1, static_cast<int>(level.board.size()));
    // The last column is left out because the block to the right may be changed too.
    const int x = random.Range(0, static_cast<int>(level.board[0].size()) - 1);
    if (!IsColor(StateOfSymbol(level.board[y][x]))) continue;
    if (y > 1 && level.board[y - 1][x] == kFreeSymbol) continue;
    level.board[y][x] = kObstacleSymbol;
    if (count > 1 && IsColor(StateOfSymbol(level.board[y][x + 1]))) {
      level.board[y][x + 1] = kObstacleSymbol;
      --count;
    }
    --count;
  }
}

LevelData MakeLevel(int level, int attempt) {
  if (level <= 3) return Tutorial(level);
  Random random(static_cast<uint64_t>(level) * 7919 + static_cast<uint64_t>(attempt));
  LevelData data;
  Fill(data, PlanOf(level, attempt, random), random, level);
  // Obstacles come before the links that join them, and before the overlays and bombs, which go
  // only on coloured blocks.
  if (level == 13 || level == 20) ForceObstacles(data, random, 4);
  if (level >= 20) AddLinks(data, random);
  constexpr float kLessonShare = 0.12f;
  const float glassLesson = level == 30 ? kLessonShare : 0;
  const float nailLesson = level == 55 ? kLessonShare : 0;
  // The lesson share gives each coloured block of level 30 a chance of 0.23, while level 31 falls
  // back to about 0.11.
  if (level >= 30) data.glass = Overlay(data, random, 0.08f + 0.001f * level + glassLesson, 'g');
  if (level >= 55) data.nails = Overlay(data, random, 0.04f + nailLesson, kNailSymbol);
  if (level >= 80) AddBombs(data, random, 1 + level % 2);
  return data;
}

std::string LevelText(const LevelData& level) {
  // Moves and board are always written; the other fields appear only when they hold something, and
  // the join puts commas just between those present.
  std::vector<std::string> fields{fmt::format("  \"moves\": {}", level.moves),
                                  fmt::format("  \"board\": {}", DrawingText(level.board))};
  if (!level.glass.empty())
    fields.push_back(fmt::format("  \"glass\": {}", DrawingText(level.glass)));
  if (!level.nails.empty())
    fields.push_back(fmt::format("  \"nails\": {}", DrawingText(level.nails)));
  if (!level.bombs.empty()) {
    std::vector<std::string> bombs;
    for (const BombSpot& bomb : level.bombs) {
      bombs.push_back(
          fmt::format("{{\"x\": {}, \"y\": {}, \"amount\": {}}}", bomb.x, bomb.y, bomb.amount));
    }
    fields.push_back(fmt::format("  \"bombs\": [{}]", fmt::join(bombs, ", ")));
  }
  if (!level.links.empty()) {
    std::vector<std::string> pieces;
    for (const std::vector<LinkCell>& piece : level.links) {
      std::vector<std::string> cells;
      for (const LinkCell& cell : piece) {
        cells.push_back(fmt::format("{{\"x\": {}, \"y\": {}}}", cell.x, cell.y));
      }
      pieces.push_back(fmt::format("[{}]", fmt::join(cells, ", ")));
    }
    fields.push_back(fmt::format("  \"links\": [\n    {}\n  ]", fmt::join(pieces, ",\n    ")));
  }
  if (!level.queue.empty()) {
    fields.push_back(fmt::format("  \"queue\": [{}]", fmt::join(level.queue, ", ")));
  }
  return fmt::format("{{\n{}\n}}\n", fmt::join(fields, ",\n"));
}

}  // namespace mm::column_drop
