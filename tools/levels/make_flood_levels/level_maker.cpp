/*
 * Turns a recipe and a drawn shape into a flood level that a search has won, and writes levels as
 * JSON text. Each attempt paints the tiles, hangs features on free ones, builds a board and hands
 * it to the solver; a board with no win found, or with tiles out of reach, is dropped for a new
 * one. One random generator runs through painting and features, so the order of its draws decides
 * what a level looks like. The final move count and the tutorial bubbles come last, since the
 * count and the first step depend on the winning colours.
 */
#include "tools/levels/make_flood_levels/level_maker.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "games/flood/model/level_building.h"
#include "games/flood/model/tile_colors.h"
#include "games/flood/rules/level_rules.h"
#include "platform/random.h"
#include "tools/levels/make_flood_levels/level_solver.h"

namespace mm::flood {
namespace {

constexpr char kStartSymbol = 's';
constexpr int kTileSize = 100;
constexpr int kAttempts = 50;
// Far more turns than any board of nine by nineteen needs.
constexpr int kSearchMoves = 200;

// A bubble's tail points at the middle of the board's top edge, so that the bubble stands above the
// board and hides none of its tiles.
Json BubbleAboveBoard(const LevelConfigData& level) {
  // Tiles are centred on whole coordinates, so a board 8 wide and 9 high gives 3.5 across and 8.5
  // up, half a tile beyond the centre of row 8.
  const float middle = static_cast<float>(level.GridSize[0] - 1) / 2;
  const float topEdge = static_cast<float>(level.GridSize[1]) - 0.5f;
  return Json::Array().Push(middle).Push(topEdge);
}

// The tutorial's first step: a bubble above the board and a finger on the tile to tap.
std::string FirstStep(const LevelConfigData& level, Cell target) {
  const Json step = Json::Object()
                        .Set("Delay", 0.5)
                        .Set("ShowBubble", true)
                        .Set("BubblePosition", BubbleAboveBoard(level))
                        .Set("BubbleText",
                             "Tap a tile: your paint takes its colour and flows "
                             "over every touching tile of it.")
                        .Set("BubbleSize", 2)
                        .Set("ShowPointer", true)
                        .Set("PointerPosition", Json::Array().Push(target.x).Push(target.y))
                        .Set("ClickablePositions",
                             Json::Array().Push(Json::Array().Push(target.x).Push(target.y)))
                        .Set("HighlightPlayersShape", true);
  return step.Dump();
}

// The step's finger points at a tile of the first winning colour beside the starting shape, and
// only that tile takes taps until it is played.
void AddFirstStep(LevelConfigData& level, const LevelPlayerData& board, const TileLibrary& library,
                  int firstColor) {
  // The rules change the board they are given, so they get a copy.
  LevelPlayerData copy = board;
  SilentHost host;
  LevelRules rules(copy, library, host);
  rules.SetInitialShape();
  for (const Cell cell : rules.TileCells()) {
    if (!rules.IsNeighborOfTheShape(cell) || rules.GetTile(cell)->colorIndex != firstColor)
      continue;
    // The step is stored on the first start tile, not on the tile it points at. Paint puts
    // "Marked" at the front of the list and FreeTiles passes over such tiles, so a look at the
    // front is enough.
    for (TileConfigData& tile : level.Tiles) {
      if (tile.ModifierList.empty() || tile.ModifierList.front().Type != "Marked") continue;
      tile.ModifierList.push_back({.Type = "Tutorial", .Data = FirstStep(level, cell)});
      return;
    }
  }
}

// A step that explains what the level brings, shown until it is tapped away.
std::string Introduction(const LevelConfigData& level, const std::string& text) {
  return Json::Object()
      .Set("Delay", 0.5)
      .Set("ShowBubble", true)
      .Set("BubblePosition", BubbleAboveBoard(level))
      .Set("BubbleText", text)
      .Set("BubbleSize", 2)
      .Set("HideByTap", true)
      .Dump();
}

std::string CountData(int count) { return Json::Object().Set("Count", count).Dump(); }

// The tiles that the starting shape does not take and that carry nothing yet, in random order.
std::vector<TileConfigData*> FreeTiles(LevelConfigData& level, Random& rng) {
  // The rules decide which tiles belong to the shape before the first turn; the drawing's start
  // symbol alone does not tell.
  const TileLibrary library = NamedColorsLibrary();
  LevelPlayerData board = BuildPlayerData(level, library);
  SilentHost host;
  LevelRules rules(board, library, host);
  rules.SetInitialShape();
  // These point into level.Tiles, so no tile may be added to or removed from the level while the
  // list is in use.
  std::vector<TileConfigData*> free;
  for (TileConfigData& tile : level.Tiles) {
    if (tile.ModifierList.empty() && !rules.InShape({tile.Position[0], tile.Position[1]})) {
      free.push_back(&tile);
    }
  }
  rng.Shuffle(free);
  return free;
}

// The back of the list is a random tile because FreeTiles shuffled it, and removing it keeps a
// tile from getting two features. The exception on an empty list leaves MakeLevel at once, without
// another attempt.
TileConfigData* Take(std::vector<TileConfigData*>& tiles) {
  if (tiles.empty()) throw std::runtime_error("too few free tiles for the recipe's features");
  TileConfigData* tile = tiles.back();
  tiles.pop_back();
  return tile;
}

// Removes and returns the first listed tile that shares a side with `tile`, or null when there is
// none. The distances must add up to 1: (3, 4) and (3, 5) give 0 + 1, while the diagonal (4, 5)
// gives 1 + 1 and is passed over.
TileConfigData* NeighbourAmong(std::vector<TileConfigData*>& tiles, const TileConfigData& tile) {
  for (auto it = tiles.begin(); it != tiles.end(); ++it) {
    const int dx = std::abs((*it)->Position[0] - tile.Position[0]);
    const int dy = std::abs((*it)->Position[1] - tile.Position[1]);
    if (dx + dy != 1) continue;
    TileConfigData* neighbour = *it;
    tiles.erase(it);
    return neighbour;
  }
  return nullptr;
}

// Locks go first, while the free list still offers the most neighbours for a second tile.
// Reordering these loops, or adding a draw to one, can change the levels that the same numbers
// produce.
void AddFeatures(LevelConfigData& level, const Recipe& recipe, Random& rng) {
  std::vector<TileConfigData*> free = FreeTiles(level, rng);
  int keysNeeded = 0;
  for (int lock = 0; lock < recipe.locks; ++lock) {
    const int value = rng.Range(1, 3);
    // Both tiles of a double lock carry this same text and so share a LockId. Range leaves out its
    // upper bound, so the value is 1 or 2.
    const std::string data =
        Json::Object().Set("Value", value).Set("Priority", lock).Set("LockId", lock + 1).Dump();
    TileConfigData* first = Take(free);
    first->ModifierList.push_back({.Type = "Lock", .Data = data});
    if (rng.Chance(0.5f)) {
      if (TileConfigData* second = NeighbourAmong(free, *first)) {
        second->ModifierList.push_back({.Type = "Lock", .Data = data});
      }
    }
    // Added once for each lock, not for each tile: two locks of values 1 and 2 need three keys,
    // even if both cover two tiles.
    keysNeeded += value;
  }
  for (int key = 0; key < keysNeeded; ++key) {
    Take(free)->ModifierList.push_back({.Type = "Key", .Data = CountData(1)});
  }
  for (int portal = 0; portal < recipe.portals; ++portal) {
    Take(free)->ModifierList.push_back({.Type = "Portal", .Data = ""});
  }
  constexpr std::array kBonusCounts{3, 5, 7};
  for (int bonus = 0; bonus < recipe.bonusMoves; ++bonus) {
    Take(free)->ModifierList.push_back(
        {.Type = "BonusMoves", .Data = CountData(rng.Pick(kBonusCounts))});
  }
  for (int drop = 0; drop < recipe.paintDrops; ++drop) {
    Take(free)->ModifierList.push_back({.Type = "PaintDrop", .Data = ""});
  }
  for (const std::string& subtype : recipe.painters) {
    Take(free)->ModifierList.push_back(
        {.Type = "Painter", .Data = Json::Object().Set("Subtype", subtype).Dump()});
  }
}

void AddIntroduction(LevelConfigData& level, const std::string& text) {
  for (TileConfigData& tile : level.Tiles) {
    if (tile.ModifierList.empty() || tile.ModifierList.front().Type != "Marked") continue;
    tile.ModifierList.push_back({.Type = "Tutorial", .Data = Introduction(level, text)});
    return;
  }
}

LevelConfigData Paint(int number, const Recipe& recipe, const GridDrawing& shape, Random& rng) {
  LevelConfigData level;
  level.Name = fmt::format("Level {}", number);
  const Cell size = GridDrawingSize(shape);
  level.GridSize = {size.x, size.y};
  level.TileSize = {kTileSize, kTileSize};
  std::map<Cell, std::string> painted;
  for (const auto& [cell, symbol] : ReadGridDrawing(shape)) {
    // With 3 colours the index runs from 0 to 2, so recipe.colors may be as large as the number of
    // names but no larger.
    std::string color(kTileColorNames[rng.Range(0, recipe.colors)]);
    const Cell left = cell - Cell{1, 0};
    const Cell below = cell - Cell{0, 1};
    // Only neighbours painted earlier in this walk can be copied. With a clump of 0.6 and both
    // painted, each is copied with a chance of 0.3 and the drawn colour stays with 0.4; with only
    // the left one painted, it is copied with 0.3 and the drawn colour stays with 0.7.
    if (rng.Chance(recipe.clump)) {
      if (painted.contains(left) && rng.Chance(0.5f))
        color = painted[left];
      else if (painted.contains(below))
        color = painted[below];
    }
    painted[cell] = color;
    TileConfigData& tile = level.Tiles.emplace_back();
    tile.Name = color;
    tile.Position = {cell.x, cell.y};
    if (symbol == kStartSymbol) tile.ModifierList.push_back({.Type = "Marked", .Data = ""});
  }
  return level;
}

}  // namespace

LevelConfigData MakeLevel(int number, const Recipe& recipe, const GridDrawing& shape) {
  // The seed depends on the number alone, 17 for level 0 and 7936 for level 1, so one level can be
  // made again without the others. It is set outside the loop because reseeding would paint the
  // same board on each attempt.
  Random rng(static_cast<uint64_t>(number) * 7919 + 17);
  const TileLibrary library = NamedColorsLibrary();
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    LevelConfigData level = Paint(number, recipe, shape, rng);
    AddFeatures(level, recipe, rng);
    // The search's limit stands in until a win shows how many moves the level needs.
    level.MovesCount = kSearchMoves;
    const LevelPlayerData board = BuildPlayerData(level, library);
    const std::optional<std::vector<int>> win = FindWinningColors(board, library, kSearchMoves);
    if (!win || !EveryTileReachable(board, library)) continue;
    // A win in 14 turns with 3 spare moves and 2 paint drops gives 14 + 3 + 2 = 19 moves.
    level.MovesCount = static_cast<int>(win->size()) + recipe.spareMoves + recipe.paintDrops;
    if (recipe.tutorial) AddFirstStep(level, board, library, win->front());
    if (!recipe.introduction.empty()) AddIntroduction(level, recipe.introduction);
    return level;
  }
  throw std::runtime_error(fmt::format("level {}: no board of this recipe could be won", number));
}

std::string LevelText(const LevelConfigData& level) {
  // fmt prints a doubled brace as a single one. The name goes through Json to be quoted and
  // escaped.
  std::string text = fmt::format(
      "{{\n  \"Name\": {},\n  \"MovesCount\": {},\n  \"GridSize\": [{}, {}],\n  \"TileSize\": [{}, "
      "{}],\n  \"Tiles\": [\n",
      Json(level.Name).Dump(), level.MovesCount, level.GridSize[0], level.GridSize[1],
      level.TileSize[0], level.TileSize[1]);
  for (size_t i = 0; i < level.Tiles.size(); ++i) {
    // The last tile gets no comma, as JSON allows none before the closing bracket.
    text += "    " + WriteJson(level.Tiles[i]).Dump() + (i + 1 < level.Tiles.size() ? ",\n" : "\n");
  }
  return text + "  ]\n}\n";
}

}  // namespace mm::flood
