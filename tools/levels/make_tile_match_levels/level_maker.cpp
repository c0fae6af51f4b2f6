/*
 * Deals tile-match levels and keeps the first deal that a simulated greedy player can win.
 * MakeLevel takes the sizes and feature counts from RecipeOf, Deal stacks the cells and spreads
 * icons and features over them, and PartOf turns the cells into one grid per layer. SolverWins
 * then plays each part on a real TileBoard, and a lost part or a reported problem leads to a new
 * deal from another seed. LevelText writes the finished level as JSON.
 */
#include "tools/levels/make_tile_match_levels/level_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "games/matching/tile_match/rules/tile_board.h"
#include "platform/random.h"

namespace mm::tile_match {
namespace {

constexpr int kSlots = 7;
constexpr int kMatch = 3;
constexpr int kSolverTries = 40;
constexpr int kDealTries = 400;
// Each layer gives these out in order, one for each distinct kind of tile. The curtain and bomb
// symbols must stay out of the list, because they share the same tile map.
constexpr std::string_view kSymbols =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*+=?";
constexpr char kCurtainSymbol = '#';
constexpr char kBombSymbol = '!';
// The icons of the first level's hand tutorial, in the order the hand shows them.
constexpr std::array<int, 3> kFirstIcons{10, 17, 8};

struct MadeCell {
  int layer;
  Cell at;
  TileCell tile;
  // The moves the bomb is given; 0 means that the cell has none.
  int bomb = 0;
};

// The lowest layer and the smaller layers across its joins, as cells in build order.
std::vector<MadeCell> StackCells(const LevelRecipe& recipe, int level) {
  std::vector<MadeCell> cells;
  for (int layer = 0; layer < recipe.layers; ++layer) {
    // Each layer is one cell narrower and one lower than the layer beneath: a 4 by 4 base with two
    // layers gives 16 + 9 = 25 cells.
    const int width = recipe.width - layer, height = recipe.height - layer;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Some boards lose the corners of their lowest layer, so that shapes vary.
        const bool corner = (x == 0 || x == width - 1) && (y == 0 || y == height - 1);
        if (layer == 0 && corner && level % 3 == 1) continue;
        cells.push_back({layer, {x, y}, {}});
      }
    }
  }
  // Icons are dealt in threes, so 25 cells become 24. The cells dropped are the last ones added,
  // which lie in the top layer, so no other cell rests on them.
  while (cells.size() % kMatch != 0)
    cells.pop_back();
  return cells;
}

// The recipe must ask for at least one icon, as Deal takes a remainder by the size of this list.
std::vector<int> IconsOf(const LevelRecipe& recipe, int level) {
  std::vector<int> icons;
  for (int i = 0; i < recipe.icons; ++i)
    icons.push_back((level * 7 + i * 3) % kIconCount);
  return icons;
}

// Same-layer cells on the four sides of a cell, which a taken tile breaks glass from.
bool HasNeighbour(const std::vector<MadeCell>& cells, const MadeCell& cell) {
  return std::ranges::any_of(cells, [&](const MadeCell& other) {
    const Cell step = other.at - cell.at;
    // A distance of exactly 1 leaves out the diagonals and the cell itself.
    return other.layer == cell.layer && std::abs(step.x) + std::abs(step.y) == 1;
  });
}

// Spreads `count` of a feature over cells that `fits` allows, at places drawn by the generator.
template <class Fits, class Apply>
void Spread(std::vector<MadeCell>& cells, int count, Random& rng, Fits fits, Apply apply) {
  std::vector<int> places;
  for (int i = 0; i < std::ssize(cells); ++i) {
    if (fits(cells[i])) places.push_back(i);
  }
  rng.Shuffle(places);
  for (int i = 0; i < count && i < std::ssize(places); ++i)
    apply(cells[places[i]]);
}

TileGridData GridOf(const std::vector<MadeCell>& cells, int layer) {
  // The shift grows with the layer: layer 2 lies at 1.1 and 0.99.
  TileGridData grid{.layer = layer, .offsetX = 0.55f * layer, .offsetY = 0.495f * layer};
  // The size comes from the cells present, not from the recipe, since StackCells may have dropped
  // some.
  Cell size{0, 0};
  for (const MadeCell& cell : cells) {
    if (cell.layer != layer) continue;
    size = {std::max(size.x, cell.at.x + 1), std::max(size.y, cell.at.y + 1)};
  }
  std::map<std::tuple<int, bool, int>, char> symbols;
  GridDrawing board(size.y, std::string(size.x, '.'));
  GridDrawing features(size.y, std::string(size.x, '.'));
  bool hasFeatures = false;
  for (const MadeCell& cell : cells) {
    if (cell.layer != layer) continue;
    const TileCell& tile = cell.tile;
    // Curtains and bombs are not part of the key, because they are drawn separately in `features`
    // over the same board symbol.
    const auto key = std::tuple(tile.tileIndex, tile.isMystery, tile.glassAmount);
    if (!symbols.contains(key)) {
      const char symbol = kSymbols[symbols.size()];
      symbols[key] = symbol;
      grid.layout.tiles[symbol] = {.tileIndex = tile.tileIndex,
                                   .isMystery = tile.isMystery,
                                   .glassAmount = tile.glassAmount};
    }
    // Cells count y upwards but drawings start at the top: with three rows, y = 2 goes to row 0.
    // The bomb list below keeps the unflipped cell.
    const int row = size.y - 1 - cell.at.y;
    board[row][cell.at.x] = symbols[key];
    if (tile.hasCurtain || cell.bomb > 0) {
      hasFeatures = true;
      features[row][cell.at.x] = cell.bomb > 0 ? kBombSymbol : kCurtainSymbol;
    }
    if (cell.bomb > 0) grid.layout.bombs.push_back({cell.at, cell.bomb});
  }
  if (hasFeatures) {
    grid.layout.tiles[kCurtainSymbol] = {.hasCurtain = true};
    grid.layout.tiles[kBombSymbol] = {.hasBomb = true};
    grid.layout.features.push_back(features);
  }
  grid.layout.board = board;
  return grid;
}

TilePart PartOf(const std::vector<MadeCell>& cells) {
  TilePart part;
  int layers = 0;
  for (const MadeCell& cell : cells)
    layers = std::max(layers, cell.layer + 1);
  for (int layer = 0; layer < layers; ++layer)
    part.grids.push_back(GridOf(cells, layer));
  return part;
}

// All random choices come from one generator in a fixed order, so moving or adding a draw changes
// the levels made from the same seeds.
std::vector<MadeCell> Deal(const LevelRecipe& recipe, int level, bool glassTutorial,
                           bool mysteryTutorial, Random& rng) {
  std::vector<MadeCell> cells = StackCells(recipe, level);
  const std::vector<int> icons = IconsOf(recipe, level);
  std::vector<int> dealt;
  // Three cells in a row share an icon, so each icon's count is a multiple of three. With 24 cells
  // and 4 icons, the eight triples go round the icons twice and each icon gets six tiles.
  for (int i = 0; i < std::ssize(cells); ++i)
    dealt.push_back(icons[(i / kMatch) % icons.size()]);
  rng.Shuffle(dealt);
  for (int i = 0; i < std::ssize(cells); ++i)
    cells[i].tile.tileIndex = dealt[i];

  const int top = recipe.layers - 1;
  const auto onTop = [&](const MadeCell& cell) { return cell.layer == top; };
  // Glass needs a neighbour in its own layer, or no taken tile could break it.
  const auto glassFits = [&](const MadeCell& cell) {
    return HasNeighbour(cells, cell) && (!glassTutorial || onTop(cell));
  };
  Spread(cells, recipe.glass, rng, glassFits,
         [&](MadeCell& cell) { cell.tile.glassAmount = 1 + rng.Range(0, 2); });
  // Glass has to be spread before this is used, as the later features avoid it. A mystery tile
  // still counts as plain and can also get a curtain or a bomb.
  const auto plain = [](const MadeCell& cell) { return cell.tile.glassAmount == 0; };
  Spread(
      cells, recipe.mystery, rng,
      [&](const MadeCell& cell) { return plain(cell) && (!mysteryTutorial || onTop(cell)); },
      [](MadeCell& cell) { cell.tile.isMystery = true; });
  Spread(cells, recipe.curtains, rng, plain, [](MadeCell& cell) { cell.tile.hasCurtain = true; });
  Spread(
      cells, recipe.bombs, rng,
      [&](const MadeCell& cell) { return plain(cell) && !cell.tile.hasCurtain && onTop(cell); },
      [&](MadeCell& cell) { cell.bomb = recipe.bombMoves; });
  return cells;
}

// The first level teaches the tap: three rows, one icon each, taken from the top row down.
TilePart FirstLesson() {
  std::vector<MadeCell> cells;
  for (int row = 0; row < kMatch; ++row) {
    for (int x = 0; x < kMatch; ++x) {
      cells.push_back({0, {x, kMatch - 1 - row}, {.tileIndex = kFirstIcons[row]}});
    }
  }
  // GridOf places cells by position, so this order only decides the symbols: the bottom row's icon
  // 8 becomes 'a', then 17 'b' and 10 'c'.
  std::ranges::reverse(cells);
  return PartOf(cells);
}

// How much a greedy player wants a tile: icons the bar holds most of first, then tiles that free
// the most others.
int Appeal(const TileBoard& board, int id) {
  int inBar = 0;
  for (const int tile : board.Bar().tiles()) {
    if (board.Tile(tile).tileIndex == board.Tile(id).tileIndex) ++inBar;
  }
  int frees = 0;
  for (const int other : board.OnBoard()) {
    const std::vector<int> covers = board.Covers().CoversOf(other);
    // Only a tile with this one as its sole remaining cover becomes free.
    if (covers.size() == 1 && covers[0] == id) ++frees;
  }
  // Two matching tiles in the bar and nothing freed score 200, which beats one match and three
  // freed tiles at 130.
  return inBar * 100 + frees * 10;
}

// Plays one game to its end without undoing a move. A loss here does not prove that the part
// cannot be won, which is why SolverWins makes several runs.
bool GreedyRun(const TilePart& part, Random& rng) {
  TileBoard board(BuildBoard(part), kSlots);
  while (!board.BoardEmpty()) {
    std::vector<int> choices;
    for (const int id : board.OnBoard()) {
      if (board.CanTake(id)) choices.push_back(id);
    }
    if (choices.empty()) return false;
    // max_element returns the first of equal choices, so the shuffle is what breaks ties.
    rng.Shuffle(choices);
    const int best = *std::ranges::max_element(
        choices, [&](int a, int b) { return Appeal(board, a) < Appeal(board, b); });
    if (!board.Take(best)) return false;
    board.Land(best);
    // Checked after the landing, so a triple that has cleared its slots does not count as a full
    // bar.
    if (!board.Bar().IsSlotAvailable() || !board.SpentBombs().empty()) return false;
    if (board.Blocked() != BlockedBy::Nothing) return false;
  }
  return true;
}

std::string GridText(const TileGridData& grid) {
  std::vector<std::string> tiles;
  for (const auto& [symbol, tile] : grid.layout.tiles) {
    // Curtain and bomb entries are overlay symbols, so they carry their flag and no icon.
    std::string fields = tile.hasCurtain ? "\"curtain\": true"
                         : tile.hasBomb  ? "\"bomb\": true"
                                         : fmt::format("\"icon\": {}", tile.tileIndex);
    if (tile.isMystery) fields += ", \"mystery\": true";
    if (tile.glassAmount > 0) fields += fmt::format(", \"glass\": {}", tile.glassAmount);
    tiles.push_back(fmt::format("\"{}\": {{{}}}", symbol, fields));
  }
  const auto drawing = [](const GridDrawing& rows, const char* indent) {
    std::vector<std::string> quoted;
    for (const std::string& row : rows)
      quoted.push_back(fmt::format("\"{}\"", row));
    return fmt::format("[\n{0}  {1}\n{0}]", indent,
                       fmt::join(quoted, fmt::format(",\n{}  ", indent)));
  };
  std::string text = fmt::format(
      "        {{\n          \"layer\": {}, \"offsetX\": {:g}, \"offsetY\": {:g},\n"
      "          \"tiles\": {{{}}},\n          \"board\": {}",
      grid.layer, grid.offsetX, grid.offsetY, fmt::join(tiles, ", "),
      drawing(grid.layout.board, "          "));
  for (const GridDrawing& features : grid.layout.features) {
    text += fmt::format(",\n          \"features\": [{}]", drawing(features, "          "));
  }
  if (!grid.layout.bombs.empty()) {
    std::vector<std::string> bombs;
    for (const BombData& bomb : grid.layout.bombs) {
      bombs.push_back(fmt::format("{{\"x\": {}, \"y\": {}, \"amount\": {}}}", bomb.tilePosition.x,
                                  bomb.tilePosition.y, bomb.bombAmount));
    }
    text += fmt::format(",\n          \"bombs\": [{}]", fmt::join(bombs, ", "));
  }
  return text + "\n        }";
}

}  // namespace

// Whole-number division raises the sizes in steps up to their caps. Level 20 gets width 3 + 21 / 6
// = 6, height 3 + 23 / 6 = 6, four layers and 3 + 20 / 4 = 8 icons.
LevelRecipe RecipeOf(int level) {
  const int index = level - 1;
  LevelRecipe recipe{.width = 3 + std::min(4, (level + 1) / 6),
                     .height = 3 + std::min(5, (level + 3) / 6),
                     .layers = 1 + std::min(3, level / 5),
                     .icons = std::min(12, 3 + level / 4)};
  // The tutorial levels are compared with the index, which counts from 0, while the other
  // conditions use the level, which counts from 1.
  if (index == kTutorialLevels[0]) recipe.glass = 2;
  if (index > kTutorialLevels[0]) recipe.glass = 2 + level / 10;
  if (index == kTutorialLevels[1]) recipe.mystery = 2;
  if (index > kTutorialLevels[1] && level % 2 == 0) recipe.mystery = 2 + level / 15;
  if (level >= 12 && level % 3 != 0) recipe.curtains = 2 + level / 20;
  if (level >= 16 && level % 4 == 0) {
    recipe.bombs = 1;
    recipe.bombMoves = 22;
  }
  return recipe;
}

bool SolverWins(const TilePart& part, int tries, uint64_t seed) {
  // One generator serves all runs; seeding it inside the loop would repeat the same game.
  Random rng(seed);
  for (int i = 0; i < tries; ++i) {
    if (GreedyRun(part, rng)) return true;
  }
  return false;
}

TileLevel MakeLevel(int level) {
  const int index = level - 1;
  const LevelRecipe recipe = RecipeOf(level);
  for (int attempt = 0; attempt < kDealTries; ++attempt) {
    // Attempts stay below 1000, so no two levels share a seed: level 3 at attempt 2 uses 3002.
    Random rng(static_cast<uint64_t>(level) * 1000 + attempt);
    TileLevel made;
    // The lesson comes before the dealt part, so the first level has two parts, and both must be
    // won.
    if (level == 1) made.parts.push_back(FirstLesson());
    made.parts.push_back(
        PartOf(Deal(recipe, level, index == kTutorialLevels[0], index == kTutorialLevels[1], rng)));
    const bool won = std::ranges::all_of(
        made.parts, [&](const TilePart& part) { return SolverWins(part, kSolverTries, level); });
    if (!won || !made.Problem().empty()) continue;
    // The set drops repeats across layers and parts and leaves the icons in ascending order.
    std::set<int> icons;
    for (const TilePart& part : made.parts) {
      for (const TileGridData& grid : part.grids) {
        for (const auto& [cell, tile] : grid.layout.Board())
          icons.insert(tile.tileIndex);
      }
    }
    made.tileColors.assign(icons.begin(), icons.end());
    return made;
  }
  throw std::runtime_error(fmt::format("no deal of level {} could be won", level));
}

std::string LevelText(const TileLevel& level) {
  std::vector<std::string> parts;
  for (const TilePart& part : level.parts) {
    std::vector<std::string> grids;
    for (const TileGridData& grid : part.grids)
      grids.push_back(GridText(grid));
    parts.push_back(
        fmt::format("    {{\n      \"grids\": [\n{}\n      ]\n    }}", fmt::join(grids, ",\n")));
  }
  return fmt::format("{{\n  \"tileColors\": [{}],\n  \"parts\": [\n{}\n  ]\n}}\n",
                     fmt::join(level.tileColors, ", "), fmt::join(parts, ",\n"));
}

}  // namespace mm::tile_match
