/*
 * Draws a block-placement level from its number and eases it until a simulated player wins often
 * enough. Draw fills the board, paints stars over some of its blocks, then picks bombs from the
 * blocks that are left, so those steps must keep their order. MakeLevel lowers the goal of one
 * drawing step by step and takes a new drawing when no goal will do. LevelText turns the result
 * into JSON.
 */
#include "tools/levels/make_block_levels/level_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>

#include "games/block_placement/template/placement_choice.h"

namespace mm::block_placement {
namespace {

using Orvane::BlockLevel;

constexpr int kSide = BlockLevel::kSide;
constexpr int kTries = 10;
constexpr int kFirstBombLevel = 20;
constexpr int kBombEvery = 3;
constexpr int kLowestGoal = 10;

// Wins out of ten that a level needs: the early ones are easy.
int WinsNeeded(int number) { return number < 30 ? 8 : 5; }

float Density(int number) {
  return 0.12f + 0.22f * static_cast<float>(number - kFirstMadeLevel) /
                     static_cast<float>(kShippedLevels - kFirstMadeLevel);
}

int StarKinds(int number) { return 1 + (number >= 25 ? 1 : 0) + (number >= 40 ? 1 : 0); }

// Each board is symmetric one of three ways, so that it reads as designed.
Cell Mirror(Cell cell, int symmetry) {
  switch (symmetry) {
    case 0:
      return {kSide - 1 - cell.x, cell.y};
    case 1:
      return {cell.x, kSide - 1 - cell.y};
    default:
      return {kSide - 1 - cell.x, kSide - 1 - cell.y};
  }
}

GridDrawing Board(int number, std::mt19937& random) {
  const int symmetry = number % 3;
  std::uniform_real_distribution<float> chance(0, 1);
  GridDrawing rows(kSide, std::string(kSide, '.'));
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // A hit fills two cells, hence half the density. At level 12 a cell with a separate twin is
      // filled by its own chance of 0.06 or by its twin's, about 0.116 in all.
      if (chance(random) >= Density(number) / 2) continue;
      const Cell twin = Mirror({x, y}, symmetry);
      rows[static_cast<size_t>(y)][static_cast<size_t>(x)] = '#';
      rows[static_cast<size_t>(twin.y)][static_cast<size_t>(twin.x)] = '#';
    }
  }
  return rows;
}

void PaintStars(GridDrawing& rows, int number, std::mt19937& random) {
  std::vector<Cell> blocks;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') blocks.push_back({x, y});
    }
  }
  std::ranges::shuffle(blocks, random);
  std::uniform_int_distribution<int> perKind(2, 4);
  size_t next = 0;
  for (int kind = 0; kind < StarKinds(number); ++kind) {
    // `next` runs on across the kinds, so no block gets two stars, and painting stops when the
    // blocks run out.
    for (int star = perKind(random); star > 0 && next < blocks.size(); --star, ++next) {
      rows[static_cast<size_t>(blocks[next].y)][static_cast<size_t>(blocks[next].x)] =
          static_cast<char>('0' + kind);
    }
  }
}

std::vector<BombData> Bombs(const GridDrawing& rows, int number, std::mt19937& random) {
  // Both conditions must hold, so the first level with bombs is 21, not 20.
  if (number < kFirstBombLevel || number % kBombEvery != 0) return {};
  std::vector<Cell> plain;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Bombs count rows from the bottom.
      if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#')
        plain.push_back({x, kSide - 1 - y});
    }
  }
  std::ranges::shuffle(plain, random);
  // The countdown loses one for every five levels: 22 at level 21, 14 at level 60, and never under
  // 12.
  const int amount = std::max(12, 22 - (number - kFirstBombLevel) / 5);
  std::vector<BombData> bombs;
  for (size_t k = 0; k < plain.size() && k < (number >= 40 ? 2u : 1u); ++k) {
    bombs.push_back({.tilePosition = plain[k], .bombAmount = amount});
  }
  return bombs;
}

BlockLevel Draw(int number, int attempt) {
  // Levels do not share a seed as long as attempts stay below 1000.
  std::mt19937 random(static_cast<unsigned>(number * 1000 + attempt));
  BlockLevel level;
  // A redraw goes on with the same generator; seeding it inside the loop would repeat the rejected
  // drawing forever.
  do {
    level.board = Board(number, random);
    PaintStars(level.board, number, random);
    level.bombs = Bombs(level.board, number, random);
    level.goldenTileOverride = std::min(80, 18 + number);
  } while (!level.Problem().empty());
  return level;
}

}  // namespace

int CountWins(const BlockLevel& level, int number, int tries, bool novice) {
  int wins = 0;
  for (int seed = 1; seed <= tries; ++seed)
    wins += Orvane::GreedyGameWins(level, number, static_cast<unsigned>(seed), !novice) ? 1 : 0;
  return wins;
}

BlockLevel MakeLevel(int number) {
  for (int attempt = 0;; ++attempt) {
    BlockLevel level = Draw(number, attempt);
    // Going from the top down, the first goal that passes is the highest of those tried. Level 12
    // tries 30, 25, 20, 15 and 10, then draws again, with no limit on the drawings.
    while (level.goldenTileOverride >= kLowestGoal) {
      if (CountWins(level, number, kTries) >= WinsNeeded(number)) return level;
      level.goldenTileOverride -= 5;
    }
  }
}

std::string LevelText(const BlockLevel& level) {
  std::string rows;
  for (size_t row = 0; row < level.board.size(); ++row) {
    rows +=
        fmt::format("    \"{}\"{}\n", level.board[row], row + 1 < level.board.size() ? "," : "");
  }
  std::string bombs;
  for (size_t k = 0; k < level.bombs.size(); ++k) {
    const BombData& bomb = level.bombs[k];
    bombs += fmt::format("{}{{\"x\": {}, \"y\": {}, \"amount\": {}}}", k > 0 ? ", " : "",
                         bomb.tilePosition.x, bomb.tilePosition.y, bomb.bombAmount);
  }
  // The bombs field brings its own comma and line break, so a level without bombs can drop it and
  // stay valid JSON.
  return fmt::format("{{\n  \"board\": [\n{}  ],\n{}  \"goldenTileOverride\": {}\n}}\n", rows,
                     bombs.empty() ? "" : fmt::format("  \"bombs\": [{}],\n", bombs),
                     level.goldenTileOverride);
}

}  // namespace mm::block_placement
