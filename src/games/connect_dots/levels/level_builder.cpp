/*
 * Fills the board and works out the starting goals, moves and palette from one of three sources: a
 * random pool board, a drawn tilemap or the older rectangular record. BuildLevel asks SourceOf
 * which one applies and runs the matching path of a LevelBuilder. Pool and tilemap levels share
 * the code that lays out drawn tiles, but a pool level also draws its goals and looks up its moves
 * by their sum. Random choices go through the caller's generator, so the order of the draws shapes
 * the result.
 */
#include "games/connect_dots/levels/level_builder.h"

#include <algorithm>
#include <array>

#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

using enum EnumTileType;

constexpr int kMinGoalColors = 2;
constexpr int kMaxGoalColors = 4;
constexpr int kMinGoalCount = 20;
constexpr int kMaxGoalCount = 50;

// Both ends belong to the range.
struct SumRange {
  int min;
  int max;
};
// Any other sum takes the row after these.
constexpr std::array<SumRange, 3> kMoveRowSums{{{40, 60}, {61, 100}, {101, 150}}};

constexpr int kBandedLevel = 7;
// By the distance from the left or bottom edge, whichever is nearer.
constexpr std::array kBands{Red, Yellow, Blue, Purple, Red, Red, Red};
constexpr Cell kBandedLevelEye{5, 5};

// Serves one level only, because each path adds to the same _start before returning it.
class LevelBuilder {
 public:
  LevelBuilder(const gldLevelData& level, Board& board, Random& rng) : _board(board), _rng(rng) {
    for (const EnumTileType color : level.colorsToUse) {
      // Gift boxes may be listed in colorsToUse, but random cells draw from tilesInUse and must
      // not turn into boxes.
      if (color != GiftBox) _start.palette.tilesInUse.push_back(color);
    }
    _start.palette.PinataChance = level.PinataChance;
  }

  LevelStart FromPool(const RandomBoards& randomBoards) {
    generateFromTileMap(_rng.Pick(randomBoards.boardsPool));
    int goalSum = 0;
    for (int index = 0; index < _goalAmount; ++index) {
      const int count = _rng.Range(kMinGoalCount, kMaxGoalCount + 1);
      _start.goals.push_back({_start.palette.colorsInUse[index], count});
      goalSum += count;
    }
    // The goal sum picks the row and the number of extra colours the column. Goals of 25, 30 and
    // 35 add up to 90, which is row 1; with two extra colours the moves are entry 2 of that row.
    _start.moves = randomBoards.movesList[MoveTableRow(goalSum)].moveAddition[_extraColorAmount];
    return _start;
  }

  LevelStart FromTilemap(const gldLevelData& level) {
    generateFromTileMap(*level.gldTilemap);
    _start.goals = level.levelGoals;
    _start.moves = level.levelMoves;
    return _start;
  }

  LevelStart FromLegacyRecord(const LevelData& record, int gameLevel) {
    Palette& palette = _start.palette;
    // A level with only an older record may leave colorsToUse empty. Its numberOfColors then
    // stands in: 4 gives the tile types 0 to 3.
    if (palette.tilesInUse.empty()) {
      for (int color = 0; color < record.numberOfColors; ++color) {
        palette.tilesInUse.push_back(static_cast<EnumTileType>(color));
      }
    }
    palette.colorsInUse = DistinctColors();
    populate_board(record);
    if (gameLevel == kBandedLevel) makeLevelSeven();
    _start.goals = record.goalsList;
    _start.moves = record.movesCount;
    return _start;
  }

 private:
  std::vector<EnumTileType> DistinctColors() const {
    std::vector<EnumTileType> colors;
    for (const EnumTileType color : _start.palette.tilesInUse) {
      AddOnce(colors, color);
    }
    return colors;
  }

  void generateFromTileMap(const Tilemap& tilemap) {
    const TileGrid<DuvireDizo_TileBase> tiles = tilemap.Board();
    _board.create_board(tilemap.Size().x, tilemap.Size().y);
    for (const Cell cell : _board.AllCells()) {
      if (const auto tile = tiles.find(cell); tile != tiles.end()) {
        AddTile(cell, tile->second.tileIndex);
      } else {
        // A cell that the drawing leaves blank is a hole in the board, not an empty place for a
        // dot.
        _board.At(cell).excluded = true;
      }
    }
    // Only tiles with a fixed colour have entered colorsInUse so far, so it is still empty when
    // the drawing holds just random cells, cameras and gift boxes.
    if (_start.palette.colorsInUse.empty()) DrawRandomBoardColors();
  }

  void AddTile(Cell cell, int tileIndex) {
    if (tileIndex == DuvireDizo_TileBase::kRandomColor) {
      _board.AddDot(cell, _rng.Pick(_start.palette.tilesInUse));
      return;
    }
    const auto type = static_cast<EnumTileType>(tileIndex);
    Dot& dot = _board.AddDot(cell, type);
    if (type == Camera || type == GiftBox) {
      _board.MakeFixture(dot, type);
    } else {
      AddOnce(_start.palette.colorsInUse, type);
    }
  }

  // The goal colours come first. They are drawn from the colours of the dots, or a goal could
  // never be met.
  void DrawRandomBoardColors() {
    std::vector<EnumTileType> colors = DistinctColors();
    const int available = static_cast<int>(colors.size());
    _goalAmount = std::min(available, _rng.Range(kMinGoalColors, kMaxGoalColors + 1));
    _extraColorAmount = _rng.Range(0, RandomBoards::kMaxExtraColors + 1);
    _rng.Shuffle(colors);
    // With five colours, three goals and one extra, four colours stay and the first three carry
    // the goals. The minimum keeps resize from growing the list with made-up entries when there
    // are fewer colours than asked for.
    colors.resize(std::min(available, _goalAmount + _extraColorAmount));
    _start.palette.colorsInUse = colors;
  }

  void populate_board(const LevelData& record) {
    _board.create_board(record.BoardColumn, record.BoardRow);
    for (const Cell cell : _board.AllCells()) {
      const bool skipped = Has(record.skipColumns, cell.x) || Has(record.skipRows, cell.y) ||
                           Has(record.skipSpecific, cell);
      // A forced cell wins over all three skip lists. With column 0 skipped and cell (0, 3)
      // forced, that column keeps just this one dot.
      if (skipped && !Has(record.forceAddSpecific, cell)) {
        _board.At(cell).excluded = true;
      } else {
        _board.AddDot(cell, _rng.Pick(_start.palette.colorsInUse));
      }
    }
  }

  // Paints over the random colours, so it has to run after populate_board. Cell (4, 2) is in band
  // 2 and turns blue; cell (5, 5) would be red by its band but is the yellow eye. From band 7 on,
  // as at (7, 7), a dot keeps its random colour.
  void makeLevelSeven() {
    for (Dot* dot : _board.AllDots()) {
      const Cell cell = dot->location_on_map;
      const size_t band = std::min(cell.x, cell.y);
      if (band < kBands.size()) dot->SetMatchIndex(cell == kBandedLevelEye ? Yellow : kBands[band]);
    }
  }

  Board& _board;
  Random& _rng;
  LevelStart _start;
  int _goalAmount = 0;
  int _extraColorAmount = 0;
};

}  // namespace

BoardSource SourceOf(const gldLevelData& level, const RandomBoards& randomBoards) {
  // The pool flag is decided before the tilemap is looked at, so with an empty pool even a level
  // with a drawing uses its older record.
  if (level.useBoardPool) {
    return randomBoards.boardsPool.empty() ? BoardSource::LegacyRecord : BoardSource::Pool;
  }
  return level.gldTilemap ? BoardSource::Tilemap : BoardSource::LegacyRecord;
}

LevelStart BuildLevel(const gldLevelData& level, const RandomBoards& randomBoards, int gameLevel,
                      Board& board, Random& rng) {
  LevelBuilder builder(level, board, rng);
  const BoardSource source = SourceOf(level, randomBoards);
  if (source == BoardSource::Pool) return builder.FromPool(randomBoards);
  if (source == BoardSource::Tilemap) return builder.FromTilemap(level);
  // Without an older record the defaults of LevelData apply, such as an 8 by 8 board and 20 moves.
  return builder.FromLegacyRecord(level.legacyLevelData.value_or(LevelData()), gameLevel);
}

// A sum of 75 lies in 61 to 100 and gives row 1. A sum of 180 matches no range, so the search ends
// past the last one and gives 3, the last of the table's four rows.
int MoveTableRow(int goalSum) {
  const auto row = std::ranges::find_if(
      kMoveRowSums, [&](SumRange range) { return goalSum >= range.min && goalSum <= range.max; });
  return static_cast<int>(row - kMoveRowSums.begin());
}

}  // namespace mm::connect_dots
