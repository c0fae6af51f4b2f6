/*
 * Deals boards from small hand-made inputs and checks the cards, pot and colours that come out,
 * then checks which level data is refused. The board and the pile top hold ids into deal.cards, so
 * the tests look each card up there. Without a usable layout the board is a pyramid sized by the
 * params; with one, the cards come in a fixed order that the tests address by index. A change to
 * the shared two-layer layout therefore shifts those indexes in several tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/matching/card_solitaire/rules/board_build.h"
#include "platform/json.h"

namespace mm::card_solitaire {
namespace {

// Keeps the board's order, so two deals compare equal only if the same faces come in the same
// sequence.
std::vector<Face> BoardFaces(const Deal& deal) {
  std::vector<Face> faces;
  for (const int id : deal.board) {
    faces.push_back(deal.cards[id].face);
  }
  return faces;
}

// Gives eight cards, two in the top grid and six below. The third grid's single card does not
// count, because the tag in its name keeps that grid out of the deal.
CardLayout TwoLayers() {
  CardGrid top{.offsetX = 0.652f, .offsetY = 0.625f};
  top.layout.tiles = {{'s', {.special = 0}}, {'a', {.color = 9, .number = 4}}};
  top.layout.board = {"s a"};
  CardGrid below;
  below.layout.tiles = {{'r', {}}, {'#', {.hasCurtain = true}}, {'!', {.hasBomb = true}}};
  below.layout.board = {"r r r", "r r r"};
  below.layout.features = {{". # .", "! . ."}};
  // Position {0, 0} is the lower left cell, where the feature rows put the '!', so that bomb gets
  // the 4.
  below.layout.bombs = {{.tilePosition = {0, 0}, .bombAmount = 4}};
  CardGrid scratch{.name = "notes [IGNORE]"};
  scratch.layout.tiles = {{'r', {}}};
  scratch.layout.board = {"r"};
  return {.grids = {top, below, scratch}};
}

TEST(BoardBuild, ThePyramidAndThePoolFollowTheLevel) {
  Random rng(3);
  const BuildInput input{.context = {.levelNumber = 4, .platformLevel = 5, .authoredCount = 40},
                         .params = {.maxSize = 3, .reserveCardAmount = 5}};
  const Deal deal = DealBoard(input, rng);
  EXPECT_EQ(deal.board.size(), 1u + 3u + 7u);
  EXPECT_EQ(deal.pot.size(), 5u);
  // The generator is not reseeded between the deals, yet the faces must repeat; further down,
  // another level number alone has to change them.
  EXPECT_EQ(BoardFaces(DealBoard(input, rng)), BoardFaces(deal));
  BuildInput other = input;
  other.context.levelNumber = 9;
  EXPECT_NE(BoardFaces(DealBoard(other, rng)), BoardFaces(deal));
}

TEST(BoardBuild, ALayoutGivesFacesSpecialsCurtainsAndBombsLayerByLayer) {
  Random rng(3);
  const CardLayout layout = TwoLayers();
  const SolitaireLevel level{.randomColors = {2, 5}, .tilesInThePot = 6, .playablePercentage = 40};
  const Deal deal =
      DealBoard({.context = {.levelNumber = 3, .platformLevel = 4, .authoredCount = 40},
                 .level = &level,
                 .layout = &layout},
                rng);
  ASSERT_EQ(deal.board.size(), 8u);
  EXPECT_EQ(deal.potSize, 6);
  EXPECT_EQ(deal.minimumPercentage, 40);
  // 2 and 5 are the level's own colours; 9 joins them because the layout's 'a' tile names it.
  EXPECT_EQ(deal.colorPool, (std::vector<int>{2, 5, 9}));
  // The lower layer is read first, from its bottom row.
  const Card& bombCard = deal.cards[deal.board[0]];
  EXPECT_EQ(bombCard.bomb, 4);
  EXPECT_TRUE(bombCard.randomFace);
  // The lower grid's bottom row takes indexes 0 to 2 and its upper row 3 to 5, so the curtain in
  // the middle is 4. The top grid follows with 6 and 7.
  EXPECT_EQ(deal.cards[deal.board[4]].curtain, kCurtainClosed);
  const Card& special = deal.cards[deal.board[6]];
  EXPECT_EQ(special.special, SpecialTile::Increase);
  EXPECT_GT(special.position.y, bombCard.position.y);
  EXPECT_EQ(deal.cards[deal.board[7]].face, (Face{9, 4}));
}

TEST(BoardBuild, GeneratedLevelsStayWithinTheirRangesAndDealNoMatchingSpecials) {
  const CardLayout layout = TwoLayers();
  for (int seed = 0; seed < 60; ++seed) {
    Random rng(seed);
    // No level is passed and the level number has reached the authored count, so the pot size,
    // share and colours are drawn.
    const Deal deal =
        DealBoard({.context = {.levelNumber = 40, .platformLevel = 41, .authoredCount = 40},
                   .layout = &layout},
                  rng);
    EXPECT_GE(deal.colorPool.size(), 5u);
    EXPECT_LE(deal.colorPool.size(), 8u);
    const int share = deal.minimumPercentage;
    ASSERT_TRUE(share >= 35 && share <= 75);
    // A smaller share needs a larger pot: 35 to 55 takes 8 to 10 cards, 56 to 66 takes 6 or 7, and
    // 67 to 75 takes 3 to 6. A share of 60 with 8 cards would fail.
    const auto [low, high] = share <= 55   ? std::pair(8, 10)
                             : share <= 66 ? std::pair(6, 7)
                                           : std::pair(3, 6);
    EXPECT_TRUE(deal.potSize >= low && deal.potSize <= high) << share << " " << deal.potSize;
    const Face top = deal.cards[deal.pileTop].face;
    int specials = 0;
    for (const int id : deal.board) {
      const Card& card = deal.cards[id];
      // Even the 'a' card draws its face here, although its tile names colour 9 and number 4.
      EXPECT_TRUE(card.randomFace);
      if (card.special == SpecialTile::None) continue;
      ++specials;
      EXPECT_NE(card.face.color, top.color);
      EXPECT_NE(card.face.number, top.number);
    }
    EXPECT_LE(specials, 3);
  }
}

TEST(BoardBuild, ASingleColourKeepsItsSpecialsAsTheyAre) {
  Random rng(2);
  CardLayout layout = TwoLayers();
  // Emptying the tile takes colour 9 out of the pool but leaves the card on the board, so 3 is the
  // only colour a special could have.
  layout.grids[0].layout.tiles['a'] = {};
  const SolitaireLevel level{.randomColors = {3}, .tilesInThePot = 2};
  const Deal deal =
      DealBoard({.context = {.levelNumber = 39, .platformLevel = 40, .authoredCount = 40},
                 .level = &level,
                 .layout = &layout},
                rng);
  EXPECT_EQ(deal.colorPool, std::vector<int>{3});
  EXPECT_EQ(deal.cards[deal.board[6]].special, SpecialTile::Increase);
}

TEST(BoardBuild, IgnoredGridsOnlyLeaveThePyramid) {
  Random rng(1);
  CardLayout layout = TwoLayers();
  // Only the ignored grid remains. Reading its one card would give a board of 1 instead of the
  // pyramid's 4.
  layout.grids.erase(layout.grids.begin(), layout.grids.begin() + 2);
  const SolitaireLevel level{.randomColors = {0, 1}, .tilesInThePot = 3};
  const Deal deal = DealBoard({.context = {.levelNumber = 2, .authoredCount = 40},
                               .params = {.maxSize = 2},
                               .level = &level,
                               .layout = &layout},
                              rng);
  EXPECT_EQ(deal.board.size(), 1u + 3u);
}

TEST(BoardBuild, TheTutorialBoardsDealTheirColours) {
  Random rng(1);
  const SolitaireLevel level{.randomColors = {0, 1}, .tilesInThePot = 9};
  const BuildInput first{.context = {.levelNumber = 0, .authoredCount = 40},
                         .params = {.maxSize = 2, .reserveCardAmount = 0},
                         .level = &level};
  const Deal deal = DealBoard(first, rng);
  // The level asks for 9 pot cards, but the reserve of 0 in the params decides.
  EXPECT_TRUE(deal.pot.empty());
  for (const Face face : BoardFaces(deal)) {
    EXPECT_EQ(face.color, 1);
  }
  BuildInput second = first;
  second.context.boardNumber = 1;
  second.params.useCustomIndexes = true;
  second.params.levelIndexes = {1};
  const Deal next = DealBoard(second, rng);
  EXPECT_EQ(next.cards[next.pileTop].face, (Face{1, 1}));
}

TEST(LevelData, RefusesWhatCannotBePlayed) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {R"({"randomColors": [0], "tilesInThePot": 5})", "colours"},
      {R"({"randomColors": [0, 1], "tilesInThePot": 0})", "pot"},
      {R"({"randomColors": [0, 1], "tilesInThePot": 5, "playablePercentage": 101})", "share"},
      {R"({"randomColors": [0, 22], "tilesInThePot": 5})", "random colour"},
      {R"({"config": {"colors": ["blue", "mauve"], "tilesInPot": 5}, "tilesInThePot": 5})",
       "mauve"},
      {R"({"randomColors": [0, 1], "tilesInThePot": 5,
           "layout": {"grids": [{"tiles": {"a": {"color": 0, "number": 12}}, "board": ["a"]}]}})",
       "number"},
      {R"({"randomColors": [0, 1], "tilesInThePot": 5,
           "layout": {"grids": [{"tiles": {"a": {}, "!": {"bomb": true}}, "board": ["a"],
                                 "features": [["!"]]}]}})",
       "bomb"},
      {R"({"randomColors": [0, 1], "tilesInThePot": 5,
           "board": {"useCustomIndexes": true, "levelIndexes": []}})",
       "numbers"},
  };
  for (const auto& [text, about] : cases) {
    SolitaireLevel level;
    // Reading must succeed even with the unknown colour name; Problem() is what turns the level
    // down, and the word searched for shows that it did so for the intended reason.
    ASSERT_TRUE(ReadJson(*Json::Parse(text), level)) << text;
    EXPECT_NE(level.Problem().find(about), std::string::npos) << level.Problem();
  }
  SolitaireLevel sound;
  ASSERT_TRUE(ReadJson(*Json::Parse(R"({"randomColors": [0, 1], "tilesInThePot": 5})"), sound));
  EXPECT_EQ(sound.Problem(), "");
}

}  // namespace
}  // namespace mm::card_solitaire
