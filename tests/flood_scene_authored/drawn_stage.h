#pragma once

#include <ostream>

#include "games/flood/scene_authored/levels/level_data.h"
#include "games/flood/scene_authored/rules/turn_rules.h"

namespace mm {

inline void PrintTo(Cell cell, std::ostream* out) {
  *out << '(' << cell.x << ", " << cell.y << ')';
}

}  // namespace mm

namespace mm::flood::scene_authored {

inline constexpr int kRed = 0, kOrange = 1, kYellow = 2, kGreen = 3, kBlue = 4, kPurple = 5;

// A stage drawn top row first, in the symbols of the level files. Bombs are given in the
// drawing's own cells, row 0 at the bottom.
inline DuzuvOzaz_LevelData Drawn(GridDrawing board, std::vector<Cell> start = {}, int moves = 10,
                                 GridDrawing bombMarks = {}, std::vector<BombData> bombs = {}) {
  DuzuvOzaz_LevelData stage;
  stage.moveCount = moves;
  stage.initialShape = std::move(start);
  stage.currentLevel.board = std::move(board);
  if (!bombMarks.empty()) stage.currentLevel.features = {std::move(bombMarks)};
  stage.currentLevel.bombs = std::move(bombs);
  return stage;
}

inline TurnRules Started(const DuzuvOzaz_LevelData& stage) {
  TurnRules rules(Board::FromTemplate(stage.currentLevel));
  rules.SetInitialShape(stage.initialShape);
  return rules;
}

}  // namespace mm::flood::scene_authored
