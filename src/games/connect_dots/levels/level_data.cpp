/*
 * Reads the level records from JSON and tells whether they can be played. Each Fields method maps
 * the fields of a record, and each Problem method returns a message for the first fault it finds,
 * or an empty string. Tile names are turned into types while reading, where a bad one can't be
 * reported, so it is kept in unknownTile until Problem is called. The level builder indexes and
 * casts these values without checks of its own and relies on the limits kept here.
 */
#include "games/connect_dots/levels/level_data.h"
#include "games/common/level_limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace mm::connect_dots {
namespace {

constexpr int kMaxBoardSide = 16;
constexpr int kMaxPinataChance = 50;
// Colours 0 to 5; the special tiles follow them.
constexpr int kMaxNumberOfColors = 6;

constexpr char kRandomSymbol = 'o';
// By EnumTileType.
constexpr std::string_view kTileSymbols = "YBRPKG*@#$DL";

// A goal as the file spells it, before ReadGoals turns the tile's name into a type.
struct NamedGoal {
  std::string tile;
  int count = 1;

  void Fields(JsonFields& f) {
    f("tile", tile);
    f("count", count);
  }
};

// An unknown name yields yellow so that reading can go on, and the first such name is remembered.
// The added quotes keep unknownTile from staying empty even when the name itself is empty.
EnumTileType TypeNamed(const std::string& name, std::string& unknownTile) {
  const std::optional<EnumTileType> type = ParseTileType(name);
  if (!type && unknownTile.empty()) unknownTile = fmt::format("\"{}\"", name);
  return type.value_or(EnumTileType::Yellow);
}

Goals ReadGoals(JsonFields& f, std::string_view field, std::string& unknownTile) {
  std::vector<NamedGoal> named;
  f(field, named);
  Goals goals;
  for (const NamedGoal& goal : named) {
    goals.push_back({TypeNamed(goal.tile, unknownTile), goal.count});
  }
  return goals;
}

std::string FindColorProblem(const gldLevelData& level) {
  std::vector<EnumTileType> colors = level.colorsToUse;
  // Gift boxes are allowed in the list but are no colour, so a list of nothing else counts as
  // empty.
  std::erase(colors, EnumTileType::GiftBox);
  if (!std::ranges::all_of(colors, IsPlainColor)) return "colorsToUse holds a special tile";
  // A level with only an older record may leave the list empty, since the builder then goes by
  // numberOfColors.
  if (colors.empty() && (level.gldTilemap || level.useBoardPool)) return "colorsToUse is empty";
  if (level.PinataChance < 0 || level.PinataChance > kMaxPinataChance) {
    return fmt::format("PinataChance is not between 0 and {}", kMaxPinataChance);
  }
  return {};
}

}  // namespace

Tilemap::Tilemap() {
  tiles[kRandomSymbol] = {};
  // The position in kTileSymbols is the tile type: 'Y' stands for 0 and 'R' for 2. The string must
  // therefore have a symbol for every type, in the order of the enum.
  for (int index = 0; index < kTileTypeCount; ++index) {
    tiles[kTileSymbols[index]] = {index};
  }
}

std::string Tilemap::Problem() const {
  for (const auto& [symbol, tile] : tiles) {
    // The lowest index allowed is -1, the random colour. The builder casts any other index
    // straight to a tile type.
    if (tile.tileIndex < DuvireDizo_TileBase::kRandomColor || tile.tileIndex >= kTileTypeCount) {
      return fmt::format("the tile '{}' has no such tileIndex", symbol);
    }
  }
  return LevelLayout::Problem();
}

void LevelData::Fields(JsonFields& f) {
  f("BoardRow", BoardRow);
  f("BoardColumn", BoardColumn);
  f("numberOfColors", numberOfColors);
  f("movesCount", movesCount);
  goalsList = ReadGoals(f, "goalsList", unknownTile);
  f("skipColumns", skipColumns);
  f("skipRows", skipRows);
  f("skipSpecific", skipSpecific);
  f("forceAddSpecific", forceAddSpecific);
}

std::string LevelData::Problem() const {
  if (!unknownTile.empty()) return "there is no tile called " + unknownTile;
  if (std::min(BoardRow, BoardColumn) < 2 || std::max(BoardRow, BoardColumn) > kMaxBoardSide) {
    return fmt::format("the board's sides are not between 2 and {}", kMaxBoardSide);
  }
  if (numberOfColors < 1 || numberOfColors > kMaxNumberOfColors) {
    return fmt::format("numberOfColors is not between 1 and {}", kMaxNumberOfColors);
  }
  return goalsList.empty() || movesCount < 1 ? "the level has no goals or no moves" : "";
}

void gldLevelData::Fields(JsonFields& f) {
  f("gldTilemap", gldTilemap);
  f("legacyLevelData", legacyLevelData);
  levelGoals = ReadGoals(f, "levelGoals", unknownTile);
  f("levelMoves", levelMoves);
  f("useBoardPool", useBoardPool);
  f("PinataChance", PinataChance);
  f("ChargeList", ChargeList);

  std::vector<std::string> colorNames;
  f("colorsToUse", colorNames);
  colorsToUse.clear();
  for (const std::string& name : colorNames) {
    colorsToUse.push_back(TypeNamed(name, unknownTile));
  }
}

std::string gldLevelData::Problem() const {
  // This has to come first, because an unknown name has been read as yellow and would pass the
  // colour checks.
  if (!unknownTile.empty()) return "there is no tile called " + unknownTile;
  if (std::string problem = FindColorProblem(*this); !problem.empty()) return problem;
  // An older record is checked whenever there is one, even if the board comes from elsewhere.
  if (legacyLevelData) {
    if (std::string problem = legacyLevelData->Problem(); !problem.empty()) return problem;
  }
  // Goals and moves of a pool level are drawn when it is built, so it needs none of its own.
  if (useBoardPool) return {};
  if (!gldTilemap) return legacyLevelData ? "" : "the level has no board";
  if (levelGoals.empty() || levelMoves < 1) return "the level has no goals or no moves";
  if (levelMoves > kMostLevelMoves) return "the level has too many moves";
  return gldTilemap->Problem();
}

void RandomBoards::Fields(JsonFields& f) {
  f("boardsPool", boardsPool);
  f("movesList", movesList);
}

std::string RandomBoards::Problem() const {
  // The builder indexes a row with 0 to 2 extra colours, which takes three entries, and picks
  // among four rows: one for each range of goal sums and one for the rest. An empty boardsPool is
  // no problem here, as such levels fall back on the older record.
  const auto isFullRow = [](const moveData& row) {
    return row.moveAddition.size() == kMaxExtraColors + 1;
  };
  if (movesList.size() != kMoveRows || !std::ranges::all_of(movesList, isFullRow)) {
    return fmt::format("movesList is not {} rows of {}", kMoveRows, kMaxExtraColors + 1);
  }
  for (const Tilemap& board : boardsPool) {
    if (std::string problem = board.Problem(); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace mm::connect_dots
