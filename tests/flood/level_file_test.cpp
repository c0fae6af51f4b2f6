/*
 * Checks the way of a level from its JSON text to the board that is played: the text is read into
 * a config, the config names its problem or none, and the player data is built from it with a tile
 * library. Reading is lenient about the case of keys, unknown colours and unknown modifiers, while
 * a level that breaks the board's rules is refused through Problem. The later tests cover what a
 * built level relies on, its modifier lists and the lookup of tiles and colours, and last how
 * level numbers go on past the end of the list.
 */
#include <gtest/gtest.h>

#include "games/common/level_wrap.h"
#include "games/flood/game_record.h"
#include "games/flood/model/level_building.h"
#include "tests/flood/drawn_level.h"

namespace mm::flood {
namespace {

// Red is 0 and Blue is 1; the tests use Teal as a colour that it lacks.
const TileLibrary kLibrary{{{.name = "Red"}, {.name = "Blue"}}};

std::optional<LevelConfigData> Read(std::string_view text) { return ReadLevelText(text); }

LevelPlayerData Build(std::string_view text) {
  const std::optional<LevelConfigData> config = Read(text);
  EXPECT_TRUE(config);
  EXPECT_EQ(config->Problem(), "");
  return BuildPlayerData(*config, kLibrary);
}

TEST(FloodLevelFile, ReadsItsKeysInAnyCaseAndKeepsTheFilesOrder) {
  const LevelPlayerData level = Build(R"({
    "name": "Meadow", "MOVESCOUNT": 7, "gridSize": [3, 2], "TileSize": [100, 120],
    "tiles": [{"name": "Blue", "position": [2, 1], "modifierList": []},
              {"Name": "Red", "Position": [0, 0],
               "ModifierList": [{"type": "Marked", "data": "not json"}]},
              {"Name": "Teal", "Position": [1, 0], "ModifierList": [{"Type": "Cloud"}]}]})");
  EXPECT_EQ(level.Name, "Meadow");
  EXPECT_EQ(level.MoveCount, 7);
  EXPECT_EQ(level.GridSize, (Cell{3, 2}));
  EXPECT_EQ(level.TileSize, (Cell{100, 120}));
  ASSERT_EQ(level.Tiles().size(), 3u);
  // Tiles are not sorted by position: {2, 1} stays ahead of {0, 0} because the file names it
  // first.
  EXPECT_EQ(level.Tiles()[0].Position, (Cell{2, 1}));
  EXPECT_EQ(level.Tiles()[0].TileIndex, 1);
  // The mark loads although its data is not JSON, so a bad payload does not spoil a modifier of
  // this kind.
  EXPECT_TRUE(level.Tiles()[1].HasMarkedModifier());
  // A colour the library lacks loads without an index; an unknown modifier is left out.
  EXPECT_EQ(level.Tiles()[2].TileIndex, -1);
  EXPECT_FALSE(level.Tiles()[2].HasAnyModifier());
}

TEST(FloodLevelFile, ReadsEachModifiersPayload) {
  // A payload is JSON held in a string of the outer JSON, hence the escaped quotes.
  const LevelPlayerData level = Build(R"({
    "MovesCount": 3, "GridSize": [1, 1], "TileSize": [100, 100],
    "Tiles": [{"Name": "Red", "Position": [0, 0], "ModifierList": [
      {"Type": "Lock", "Data": "{\"Value\": -3, \"Priority\": 2, \"LockId\": 4}"},
      {"Type": "Key", "Data": "{\"Count\": 0}"},
      {"Type": "Key", "Data": "{\"count\": 5}"},
      {"Type": "BonusMoves", "Data": "{\"Count\": 3}"},
      {"Type": "Painter", "Data": "{\"Subtype\": \"Spray\"}"},
      {"Type": "Tutorial", "Data": "{\"Delay\": 0.5, \"BubblePosition\": [1, 2, 3],)"
                                      R"( \"PointerPosition\": [1.5, -2],)"
                                      R"( \"ClickablePositions\": [[2, 3, 9]],)"
                                      R"( \"FirstBoosterPositions\": [[1], [4, 5], [1, 2, 3]],)"
                                      R"( \"ClickableColors\": [\"Blue\"]}"}]}]})");
  const TilePlayerData& tile = level.Tiles().front();
  const auto* lock = tile.GetFirstModifierOfType<LockModifierPlayerData>();
  ASSERT_TRUE(lock);
  // A value below 1 is raised to 1, so -3 becomes a lock that one key opens.
  EXPECT_EQ(lock->Value, 1);
  EXPECT_EQ(lock->Priority, 2);
  EXPECT_EQ(lock->LockId, 4);
  // A count of 0 is kept, unlike a lock's value. Of the two keys, the first in the file answers.
  EXPECT_EQ(tile.GetFirstModifierOfType<KeyModifierPlayerData>()->Count, 0);
  EXPECT_EQ(tile.GetFirstModifierOfType<BonusMovesModifierPlayerData>()->Count, 3);
  EXPECT_EQ(tile.GetFirstModifierOfType<PainterModifierPlayerData>()->Subtype,
            PainterModifierPlayerData::SprayCans);
  const auto* step = tile.GetFirstModifierOfType<TutorialModifierPlayerData>();
  ASSERT_TRUE(step);
  EXPECT_FLOAT_EQ(step->Delay, 0.5f);
  // The bubble takes exactly two numbers; with three it is left at 0, 0.
  EXPECT_EQ(step->BubblePositionX, 0);
  EXPECT_EQ(step->BubblePositionY, 0);
  EXPECT_FLOAT_EQ(step->PointerPositionX, 1.5f);
  EXPECT_FLOAT_EQ(step->PointerPositionY, -2);
  // The lists differ in strictness: a clickable position keeps its first two numbers, so [2, 3, 9]
  // gives {2, 3}, while a booster position must have exactly two, so [1] and [1, 2, 3] drop out
  // and only {4, 5} stays.
  EXPECT_EQ(step->ClickablePositions, (std::vector<Cell>{{2, 3}}));
  EXPECT_EQ(step->FirstBoosterPositions, (std::vector<Cell>{{4, 5}}));
  EXPECT_EQ(step->ClickableColors, (std::vector<std::string>{"Blue"}));
}

// A level text that can be read but must be refused, with a short name for the case.
struct BadLevel {
  const char* what;
  const char* text;
};

class RefusedFloodLevel : public testing::TestWithParam<BadLevel> {};

TEST_P(RefusedFloodLevel, SaysWhatIsWrong) {
  const std::optional<LevelConfigData> config = Read(GetParam().text);
  // The text parses, so a config comes back; the refusal is in its Problem, whose wording is left
  // open.
  ASSERT_TRUE(config);
  EXPECT_NE(config->Problem(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFloodLevel,
    testing::Values(
        BadLevel{"no grid", R"({"MovesCount": 3, "TileSize": [100, 100], "Tiles": [{}]})"},
        BadLevel{"an empty column count",
                 R"({"MovesCount": 3, "GridSize": [0, 2], "TileSize": [100, 100]})"},
        BadLevel{"ten columns",
                 R"({"MovesCount": 3, "GridSize": [10, 2], "TileSize": [100, 100]})"},
        BadLevel{"a zero tile size", R"({"MovesCount": 3, "GridSize": [1, 1], "TileSize": [0, 100],
                 "Tiles": [{"Name": "Red", "Position": [0, 0]}]})"},
        BadLevel{"no moves", R"({"GridSize": [1, 1], "TileSize": [100, 100],
                 "Tiles": [{"Name": "Red", "Position": [0, 0]}]})"},
        BadLevel{"no tiles", R"({"MovesCount": 3, "GridSize": [1, 1], "TileSize": [100, 100]})"},
        BadLevel{"a tile off the board", R"({"MovesCount": 3, "GridSize": [1, 1],
                 "TileSize": [100, 100], "Tiles": [{"Name": "Red", "Position": [1, 0]}]})"},
        BadLevel{"a short position", R"({"MovesCount": 3, "GridSize": [1, 1],
                 "TileSize": [100, 100], "Tiles": [{"Name": "Red", "Position": [0]}]})"},
        BadLevel{"a lock without data", R"({"MovesCount": 3, "GridSize": [1, 1],
                 "TileSize": [100, 100], "Tiles": [{"Name": "Red", "Position": [0, 0],
                 "ModifierList": [{"Type": "Lock", "Data": ""}]}]})"},
        BadLevel{"a short clickable position", R"({"MovesCount": 3, "GridSize": [1, 1],
                 "TileSize": [100, 100], "Tiles": [{"Name": "Red", "Position": [0, 0],
                 "ModifierList": [{"Type": "Tutorial",
                                   "Data": "{\"ClickablePositions\": [[1]]}"}]}]})"}),
    [](const testing::TestParamInfo<BadLevel>& info) {
      std::string name = info.param.what;
      // GoogleTest takes only letters, digits and underscores in these names, and they must be
      // unique: "ten columns" becomes "tencolumns".
      std::erase(name, ' ');
      return name;
    });

TEST(FloodTile, KeepsItsModifiersInOrderAndCountsEveryKind) {
  TilePlayerData tile;
  tile.AddModifier<MarkedModifierPlayerData>();
  EXPECT_TRUE(tile.HasAnyModifier());
  tile.AddModifier<KeyModifierPlayerData>().Count = 1;
  tile.AddModifier<KeyModifierPlayerData>().Count = 2;
  tile.AddModifier<MarkedModifierPlayerData>();
  EXPECT_EQ(tile.GetFirstModifierOfType<KeyModifierPlayerData>()->Count, 1);
  EXPECT_TRUE(tile.HasAnyModifierFromSet({"Portal", "Key"}));
  EXPECT_FALSE(tile.HasAnyModifierFromSet({"Portal", "Lock"}));
  tile.RemoveAllModifier<MarkedModifierPlayerData>();
  EXPECT_FALSE(tile.HasMarkedModifier());
  // Both marks are gone, the first and the last of the four modifiers, and the two keys stay.
  EXPECT_EQ(tile.ModifierList().size(), 2u);
  tile.ReplaceModifierList({});
  EXPECT_FALSE(tile.HasKeyModifier());
  EXPECT_FALSE(tile.HasAnyModifier());
}

TEST(FloodBoard, FindsTilesOnlyOnTheGridAndCopiesDeeply) {
  LevelPlayerData level;
  level.GridSize = {2, 2};
  for (const auto& [name, position] : std::vector<std::pair<std::string, Cell>>{
           {"Red", {0, 0}}, {"Blue", {1, 1}}, {"Red", {1, 1}}}) {
    TilePlayerData& tile = level.Tiles().emplace_back();
    tile.Name = name;
    tile.Position = position;
  }
  EXPECT_EQ(level.GetTile({-1, 0}), nullptr);
  EXPECT_EQ(level.GetTile({2, 0}), nullptr);
  // {1, 0} is on the grid but has no tile, so callers must expect null there too.
  EXPECT_EQ(level.GetTile({1, 0}), nullptr);
  // Two tiles share {1, 1}, and the later one in the list is found.
  EXPECT_EQ(level.GetTile({1, 1}), &level.Tiles()[2]);
  EXPECT_EQ(level.GetAllTilesOfColor("Red").size(), 2u);

  LevelPlayerData copy = level;
  copy.GetTile({0, 0})->AddModifier<LockModifierPlayerData>().Value = 2;
  // The copy has to look into its own tiles: a lookup that still led to the original would put the
  // lock there.
  EXPECT_EQ(copy.GetTile({0, 0}), &copy.Tiles()[0]);
  EXPECT_FALSE(level.GetTile({0, 0})->HasLockModifier());
  EXPECT_EQ(copy.GetAllTilesWithModifier<LockModifierPlayerData>().size(), 1u);
}

TEST(FloodTileLibrary, AnswersNothingForWhatItLacks) {
  // -1 is also the index given for an unknown colour, so such an index can be turned back into a
  // name and gives an empty one.
  EXPECT_EQ(kLibrary.GetNameByIndex(-1), "");
  EXPECT_EQ(kLibrary.GetNameByIndex(1), "Blue");
  EXPECT_EQ(kLibrary.GetIndexByName("Teal"), -1);
  EXPECT_EQ(kLibrary.GetByIndex(2), nullptr);
  EXPECT_EQ(kLibrary.GetByName("Red"), &kLibrary.TilePatternList()[0]);
  const TileBundleData brushes{.painterVerticalColorFrames = {"a", "b"}};
  EXPECT_EQ(brushes.GetPainterVerticalColorFrame(1), "b");
  EXPECT_EQ(brushes.GetPainterVerticalColorFrame(2), "");
  EXPECT_EQ(brushes.GetPainterSprayColorFrame(0), "");
}

// The record's rule, for a list of 100 files numbered from 0.
TEST(FloodLevelWrap, CyclesPastTheEndWithoutTheIntroducingLevels) {
  // Past 99 the levels 10 to 99 repeat, a cycle of 90: 189 gives 99 and 190 gives 10 again. An
  // index that falls on a skipped level moves on to the next, so 105 falls on 15 and plays 16, and
  // 106 plays 16 too.
  const LevelWrap& wrap = kRecord.wrap;
  const std::vector<std::pair<int, int>> played{{1, 1},    {99, 99},  {100, 10},
                                                {105, 16}, {106, 16}, {120, 31},
                                                {140, 51}, {189, 99}, {190, 10}};
  for (const auto& [index, level] : played) {
    EXPECT_EQ(PlayedLevelOf(wrap, wrap.skipped, kRecord.levels.first, index, 100), level) << index;
  }
}

}  // namespace
}  // namespace mm::flood
