/*
 * Reads small levels from JSON and compares the text that Problem gives for them with the expected
 * one. Reading and judging are separate steps: a level that breaks the rules must still parse, and
 * only Problem may refuse it. The texts are compared whole, so a reworded message has to be
 * changed here too.
 */
#include "games/column_drop/levels/level_data.h"

#include <gtest/gtest.h>

#include "platform/json.h"

namespace mm::column_drop {
namespace {

struct BadLevel {
  const char* name;
  const char* json;
  // Empty for a level that can be played, as in the last case.
  const char* problem;
};

class ColumnDropLevelDataTest : public testing::TestWithParam<BadLevel> {};

// A level that would divide by nothing, reach outside the board or leave a dead scene is refused.
TEST_P(ColumnDropLevelDataTest, RefusesWhatCannotBePlayed) {
  LevelData level;
  // Stops the test when the JSON itself cannot be read, so that a typing error in a case is not
  // taken for a refusal of the level.
  ASSERT_TRUE(ReadJsonInto(GetParam().json, level));
  EXPECT_EQ(level.Problem(), GetParam().problem);
}

// Rows and cells in the messages count from 0, so the short second row is "row 1". A bomb at x 4
// on a board two cells wide gets the same message as one on a cell without a coloured block. In
// "link_twice" the pairs 0-1 and 1-2 share the cell 1, 1. The last case also shows that blanks
// between the symbols of a row are accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnDropLevelDataTest,
    testing::Values(
        BadLevel{"no_moves", R"({"board": ["..", "12"]})",
                 "the level needs a positive number of moves"},
        BadLevel{"no_board", R"({"moves": 5})", "the board needs 2 to 40 rows"},
        BadLevel{"ragged", R"({"moves": 5, "board": ["..", "1"]})",
                 "row 1 is not as wide as the first"},
        BadLevel{"unknown_symbol", R"({"moves": 5, "board": ["..", "1?"]})",
                 "row 1 has the unknown symbol '?'"},
        BadLevel{"blocked_top", R"({"moves": 5, "board": ["1.", "21"]})",
                 "the top row must stay free"},
        BadLevel{"no_free_top", R"({"moves": 5, "board": ["##", "21"]})",
                 "the top row has no free cell to drop into"},
        BadLevel{"glass_symbol", R"({"moves": 5, "board": ["..", "12"], "glass": ["..", "7."]})",
                 "the glass has the unknown symbol '7'"},
        BadLevel{"glass_size", R"({"moves": 5, "board": ["..", "12"], "glass": [".."]})",
                 "the glass has another height"},
        BadLevel{"bomb_outside",
                 R"({"moves": 5, "board": ["..", "12"], "bombs": [{"x": 4, "y": 1, "amount": 3}]})",
                 "the bomb at 4, 1 is not on a coloured block"},
        BadLevel{"bomb_amount",
                 R"({"moves": 5, "board": ["..", "12"], "bombs": [{"x": 0, "y": 1, "amount": 0}]})",
                 "the bomb at 0, 1 needs 1 to 99 moves"},
        BadLevel{
            "link_on_colour",
            R"({"moves": 5, "board": ["..", "1X"], "links": [[{"x": 0, "y": 1}, {"x": 1, "y": 1}]]})",
            "the linked cell 0, 1 is not an obstacle"},
        BadLevel{"link_twice",
                 R"({"moves": 5, "board": ["...", "XXX"],
                     "links": [[{"x": 0, "y": 1}, {"x": 1, "y": 1}], [{"x": 1, "y": 1}, {"x": 2, "y": 1}]]})",
                 "the cell 1, 1 is in two linked pieces"},
        BadLevel{"queue", R"({"moves": 5, "board": ["..", "12"], "queue": [22]})",
                 "the queue holds 22, which is no colour"},
        BadLevel{"sound", R"({"moves": 5, "board": [". .", "1 2"], "queue": [1]})", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mm::column_drop
