/*
 * Places, lists, removes and counts down the counter bombs. They have no list of their own: the
 * board's cells hold them, and GetAllBombInfo gathers them afresh by a scan. A bomb is an ordinary
 * filled cell for lines and fitting, with isBomb and a counter on top.
 */
#include <algorithm>

#include "games/block_placement/template/game_play.h"

namespace mm::block_placement::Orvane {
namespace {

// A counter at this or less is about to run out; the rescue takes such bombs away.
constexpr int kCriticalCounter = 4;
// A row with a single empty cell is left alone.
constexpr size_t kLeastEmptyInRow = 2;

}  // namespace

std::optional<Cell> GamePlay::GetRandomEmptyBlock(std::mt19937& random,
                                                  const std::vector<Cell>& stillFilled) const {
  std::vector<Cell> candidates;
  for (int row = 0; row < board_.Side(); ++row) {
    std::vector<Cell> empty;
    for (const Cell cell : board_.GetEntireRow(row)) {
      if (board_.At(cell).isAvailable() &&
          std::ranges::find(stillFilled, cell) == stillFilled.end())
        empty.push_back(cell);
    }
    // Placing a bomb runs no line check, so filling a row's last gap would leave a full row
    // uncleared. With two gaps at least one remains. Every empty cell enters the draw, so a row
    // with six gaps is picked three times as often as a row with two.
    if (empty.size() >= kLeastEmptyInRow)
      candidates.insert(candidates.end(), empty.begin(), empty.end());
  }
  if (candidates.empty()) return std::nullopt;
  std::ranges::shuffle(candidates, random);
  return candidates.front();
}

// When no cell qualifies, the board stays unchanged. Otherwise bombAmount is left alone, which
// keeps counter bombs out of Board::ChangeBombAmount and its loss test.
std::optional<Cell> GamePlay::PlaceBombAtRandomPlace(int counter, std::mt19937& random,
                                                     const std::vector<Cell>& stillFilled) {
  const std::optional<Cell> cell = GetRandomEmptyBlock(random, stillFilled);
  if (!cell) return std::nullopt;
  Block& block = board_.At(*cell);
  block.isFilled = true;
  block.isBomb = true;
  block.remainingCounter = counter;
  return cell;
}

std::vector<BombInfo> GamePlay::GetAllBombInfo() const {
  std::vector<BombInfo> bombs;
  for (int row = 0; row < board_.Side(); ++row) {
    for (const Cell cell : board_.GetEntireRow(row)) {
      const Block& block = board_.At(cell);
      if (block.isBomb) bombs.emplace_back(block.RowId, block.ColumnId, block.remainingCounter);
    }
  }
  return bombs;
}

std::vector<Cell> GamePlay::RemoveCriticalBombs() {
  std::vector<Cell> removed;
  // Loops over a gathered list, so emptying cells does not disturb it. A counter of 4 goes, 5
  // stays.
  for (const BombInfo& bomb : GetAllBombInfo()) {
    if (bomb.remainCounter > kCriticalCounter) continue;
    // BombInfo lists the row first, while a Cell takes the column as x.
    const Cell cell{bomb.columnId, bomb.rowId};
    board_.ClearBlock(cell);
    removed.push_back(cell);
  }
  return removed;
}

void GamePlay::CountDownCounterBombs() {
  for (int row = 0; row < board_.Side(); ++row) {
    for (const Cell cell : board_.GetEntireRow(row)) {
      // The count goes on below 0; nothing comes of it.
      if (board_.At(cell).isBomb) --board_.At(cell).remainingCounter;
    }
  }
}

}  // namespace mm::block_placement::Orvane
