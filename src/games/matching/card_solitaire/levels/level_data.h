#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/level_layout.h"

namespace mm::card_solitaire {

// The numbers a face can show, 0 to 9; a joker shows none.
inline constexpr int kNumberCount = 10;
inline constexpr int kJokerNumber = -1;
// The face sets, one for each colour name of a layout's colour list, at its colour id; a level's
// colour ids lie below their count.
inline constexpr std::array<std::string_view, 22> kColorNames{
    "blue",   "orange",   "pink",       "purple",      "yellow",    "blue2",
    "coffee", "darkblue", "darkgreen",  "darkorange",  "gold",      "green",
    "green2", "green3",   "greenlight", "lightpurple", "bluelight", "orangered",
    "pink3",  "red",      "turquoise",  "pinkpurple"};
inline constexpr int kFaceSetCount = static_cast<int>(kColorNames.size());
// A grid with this in its name is left out of the board, as a designer's scratch layer.
inline constexpr std::string_view kIgnoredGrid = "[IGNORE]";

enum class SpecialTile { None = -1, Increase = 0, Decrease = 1, Random = 2 };
enum class TutorialType {
  None = 0,
  Increase = 1,
  Decrease = 2,
  Random = 3,
  Streak = 4,
  Curtain = 5
};

// What a painted cell gives its card: a face (colour and number) or, without one, a face drawn
// at random from the level's colours; on a feature drawing, a closed curtain or a bomb.
struct CardCell {
  int color = -1;
  int number = -1;
  int special = static_cast<int>(SpecialTile::None);
  bool hasCurtain = false;
  bool hasBomb = false;

  void Fields(JsonFields& f) {
    f("color", color);
    f("number", number);
    f("special", special);
    f("curtain", hasCurtain);
    f("bomb", hasBomb);
  }

  bool HasFace() const { return color >= 0 && number >= 0; }
};

// One layer of cards with its own shift on the board.
struct CardGrid {
  std::string name;
  float offsetX = 0;
  float offsetY = 0;
  LevelLayout<CardCell> layout;

  void Fields(JsonFields& f) {
    f("name", name);
    f("offsetX", offsetX);
    f("offsetY", offsetY);
    layout.Fields(f);
  }

  bool Ignored() const { return name.find(kIgnoredGrid) != std::string::npos; }
};

// A layout: its grids, the top layer first.
struct CardLayout {
  std::vector<CardGrid> grids;

  void Fields(JsonFields& f) { f("grids", grids); }

  std::vector<const CardGrid*> Played() const;
  std::string Problem() const;
};

// The parameters of one board: the pyramid that is built when the level has no layout, the
// numbers of the deck, and the pot.
struct BoardParameters {
  float maxSize = 0;
  int startGenerationAt = 0;
  bool useCustomIndexes = false;
  std::vector<int> levelIndexes;
  int reserveCardAmount = 0;

  void Fields(JsonFields& f) {
    f("maxSize", maxSize);
    f("startGenerationAt", startGenerationAt);
    f("useCustomIndexes", useCustomIndexes);
    f("levelIndexes", levelIndexes);
    f("reserveCardAmount", reserveCardAmount);
  }

  std::string Problem() const;
};

// The colours, pot and playable share that a layout may carry over those of its level.
struct LevelConfig {
  std::vector<std::string> colors;
  int tilesInPot = 0;
  int playablePercentage = 0;

  void Fields(JsonFields& f) {
    f("colors", colors);
    f("tilesInPot", tilesInPot);
    f("playablePercentage", playablePercentage);
  }

  // The colour ids of the names, in their order.
  std::vector<int> ColorIds() const;
  std::string Problem() const;
};

// One authored level: its layout (or none, for the pyramid), its first board and the boards
// played after it, its colours, pot and playable share, and its tutorial.
struct SolitaireLevel {
  std::optional<CardLayout> layout;
  std::optional<LevelConfig> config;
  BoardParameters board;
  std::vector<BoardParameters> boardsWithin;
  std::vector<int> randomColors;
  int tilesInThePot = 0;
  int playablePercentage = 60;
  int tutorial = static_cast<int>(TutorialType::None);

  void Fields(JsonFields& f) {
    f("layout", layout);
    f("config", config);
    f("board", board);
    f("boardsWithin", boardsWithin);
    f("randomColors", randomColors);
    f("tilesInThePot", tilesInThePot);
    f("playablePercentage", playablePercentage);
    f("tutorial", tutorial);
  }

  std::string Problem() const;
};

// The colour id of a name of a layout's colour list; -1 for a name outside the table.
int ColorIdOfName(std::string_view name);

}  // namespace mm::card_solitaire

namespace mm::card_solitaire {

// A layout of the pool from which the levels past the authored list are made.
struct PoolLayout {
  CardLayout layout;

  void Fields(JsonFields& f) { layout.Fields(f); }
  std::string Problem() const {
    return layout.Played().empty() ? "it has no grid to play" : layout.Problem();
  }
};

}  // namespace mm::card_solitaire
