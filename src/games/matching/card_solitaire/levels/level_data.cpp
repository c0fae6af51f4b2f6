/*
 * Checks level data before it is played, and turns colour names into ids. Each Problem method
 * returns an empty string for good data or a message about the first fault it meets, and an outer
 * check puts the place in front of the message from an inner one, such as the grid or the board.
 * The board builder casts and indexes with these values directly, so a new field that it relies on
 * needs its range checked here too.
 */
#include "games/matching/card_solitaire/levels/level_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

#include "platform/strings.h"

namespace mm::card_solitaire {
namespace {

constexpr int kMostPercentage = 100;
constexpr int kMostBoardsWithin = 4;
constexpr float kLargestPyramid = 4;
constexpr int kLargestPot = 40;
constexpr int kFewestColors = 2;

bool IsColorId(int color) { return color >= 0 && color < kFaceSetCount; }

std::string CellProblem(const CardCell& cell) {
  // Colour and number must come together or both be negative, which means a random face. Colour -1
  // with number 5 stops here; colour 3 with number -1 passes here and stops at the next test.
  if (cell.color >= kFaceSetCount || (cell.color < 0 && cell.number >= 0)) {
    return fmt::format("colour {} is not one of the {} face sets", cell.color, kFaceSetCount);
  }
  if (cell.number >= kNumberCount || (cell.number < 0 && cell.color >= 0)) {
    return fmt::format("number {} is outside 0 to {}", cell.number, kNumberCount - 1);
  }
  // The builder casts this number straight to SpecialTile, so it has to be one of the enum's
  // values.
  if (cell.special < static_cast<int>(SpecialTile::None) ||
      cell.special > static_cast<int>(SpecialTile::Random)) {
    return fmt::format("special tile {} is none of -1 to 2", cell.special);
  }
  return "";
}

std::string GridProblem(const CardGrid& grid) {
  if (std::string problem = grid.layout.Problem(); !problem.empty()) return problem;
  // Every symbol of the layout's tile table is checked, whether or not a cell uses it.
  for (const auto& [symbol, cell] : grid.layout.tiles) {
    if (std::string problem = CellProblem(cell); !problem.empty()) {
      return fmt::format("tile '{}': {}", symbol, problem);
    }
  }
  const GLDFeatureLayer<CardCell> features = grid.layout.Features();
  for (const TileGrid<CardCell>& layer : features.featureLayers) {
    for (const auto& [cell, feature] : layer) {
      // A bomb counts down from an amount that is stored apart from its cell, so the two are
      // checked against each other.
      if (feature.hasBomb && features.getBombAmountFromPosition(cell) <= 0) {
        return fmt::format("the bomb at ({}, {}) has no count", cell.x, cell.y);
      }
    }
  }
  return "";
}

std::string PercentageProblem(int percentage) {
  if (percentage >= 0 && percentage <= kMostPercentage) return "";
  return fmt::format("the playable share {} is outside 0 to {}", percentage, kMostPercentage);
}

std::string PotProblem(int pot) {
  // An empty pot is refused: the smallest has one card.
  if (pot >= 1 && pot <= kLargestPot) return "";
  return fmt::format("the pot of {} cards is outside 1 to {}", pot, kLargestPot);
}

}  // namespace

int ColorIdOfName(std::string_view name) {
  // Case does not matter: "Blue" and "blue" both give 0, and "Red" gives 19.
  const std::string lower = ToLower(std::string(name));
  const auto found = std::ranges::find(kColorNames, lower);
  return found == kColorNames.end() ? -1 : static_cast<int>(found - kColorNames.begin());
}

std::vector<const CardGrid*> CardLayout::Played() const {
  // The pointers lead into this layout's own grids, so the layout must outlive the result and its
  // grids must stay unchanged meanwhile. The order, top layer first, is kept.
  std::vector<const CardGrid*> played;
  for (const CardGrid& grid : grids) {
    if (!grid.Ignored()) played.push_back(&grid);
  }
  return played;
}

std::string CardLayout::Problem() const {
  // Ignored grids are checked as well, so a scratch layer with a fault stops the whole layout. The
  // index in the message counts them too.
  for (size_t i = 0; i < grids.size(); ++i) {
    if (std::string problem = GridProblem(grids[i]); !problem.empty()) {
      return fmt::format("grid {}: {}", i, problem);
    }
  }
  return "";
}

std::string BoardParameters::Problem() const {
  if (maxSize < 0 || maxSize > kLargestPyramid || startGenerationAt < 0 ||
      startGenerationAt > kLargestPyramid) {
    return fmt::format("the pyramid of {} layers from {} is outside 0 to {}", maxSize,
                       startGenerationAt, kLargestPyramid);
  }
  // The list matters only when the flag is set. An empty one would leave the builder's face pool
  // without a single face.
  if (useCustomIndexes) {
    if (levelIndexes.empty()) return "it asks for its own numbers but lists none";
    for (const int number : levelIndexes) {
      if (number < 0 || number >= kNumberCount) {
        return fmt::format("number {} is outside 0 to {}", number, kNumberCount - 1);
      }
    }
  }
  return "";
}

std::vector<int> LevelConfig::ColorIds() const {
  std::vector<int> ids;
  for (const std::string& name : colors) {
    // An unknown name adds -1 and keeps its place in the list; Problem refuses such a name.
    ids.push_back(ColorIdOfName(name));
  }
  return ids;
}

std::string LevelConfig::Problem() const {
  for (const std::string& name : colors) {
    if (!IsColorId(ColorIdOfName(name))) {
      return fmt::format("the colour \"{}\" has no face set", name);
    }
  }
  const std::set<int> distinct(ColorIds().begin(), ColorIds().end());
  if (std::ssize(distinct) < kFewestColors) {
    return fmt::format("it names {} colours where {} at least are needed", distinct.size(),
                       kFewestColors);
  }
  if (std::string problem = PotProblem(tilesInPot); !problem.empty()) return problem;
  return PercentageProblem(playablePercentage);
}

std::string SolitaireLevel::Problem() const {
  // A level without a layout is valid, since the builder then makes a pyramid.
  if (layout) {
    if (std::string problem = layout->Problem(); !problem.empty()) return problem;
  }
  if (config) {
    if (std::string problem = config->Problem(); !problem.empty()) return "config: " + problem;
  }
  // Repeats count once: {2, 2, 5} has two colours, just enough.
  const std::set<int> colors(randomColors.begin(), randomColors.end());
  if (std::ranges::any_of(colors, [](int color) { return !IsColorId(color); })) {
    return fmt::format("a random colour lies outside 0 to {}", kFaceSetCount - 1);
  }
  // A level with a config may list fewer random colours, though the ids it does list were checked
  // above all the same.
  if (!config && std::ssize(colors) < kFewestColors) {
    return fmt::format("it has {} colours where {} at least are needed", colors.size(),
                       kFewestColors);
  }
  if (std::ssize(boardsWithin) > kMostBoardsWithin) {
    return fmt::format("it has {} boards within it where {} at most are played",
                       boardsWithin.size(), kMostBoardsWithin);
  }
  for (const BoardParameters& params : boardsWithin) {
    if (std::string problem = params.Problem(); !problem.empty())
      return "a board within: " + problem;
  }
  if (std::string problem = board.Problem(); !problem.empty()) return "board: " + problem;
  // The tutorial code casts this number to TutorialType, so it must be one of the enum's values.
  if (tutorial < static_cast<int>(TutorialType::None) ||
      tutorial > static_cast<int>(TutorialType::Curtain)) {
    return fmt::format("tutorial {} is none of 0 to 5", tutorial);
  }
  // The level's own share and pot are checked even beside a config. As tilesInThePot starts at 0,
  // which is refused, every level has to set it.
  if (std::string problem = PercentageProblem(playablePercentage); !problem.empty()) return problem;
  return PotProblem(tilesInThePot);
}

}  // namespace mm::card_solitaire
