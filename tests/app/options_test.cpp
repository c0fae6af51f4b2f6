/*
 * Parses command lines as the game and as the driver, and checks the values read and the refusals.
 * A refusal is a std::runtime_error whose message fits on one line.
 */
#include <gtest/gtest.h>

#include "app/options.h"

namespace mm {
namespace {

// Puts a program name in front, as argv has one, so callers list the options alone.
std::optional<LaunchOptions> Parse(Program program, std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "merrymaze");
  return ParseOptions(program, static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, TakesWhatTheGameAndTheDriverAccept) {
  const auto game = Parse(Program::Game, {"--data-dir", "saves", "--size", "540x960", "--safe-area",
                                          "130,90", "--offline", "--debug"});
  ASSERT_TRUE(game);
  // "130,90" is read as top, then bottom.
  EXPECT_EQ(game->safeInsets.top, 130);
  EXPECT_EQ(game->safeInsets.bottom, 90);
  EXPECT_EQ(game->platform.dataDir, "saves");
  EXPECT_EQ(game->windowSize, Vec2i(540, 960));
  EXPECT_TRUE(game->platform.offline && game->platform.debug);

  // The driver takes --seed; the same option is refused for the game below.
  const auto driver = Parse(Program::Driver, {"--seed", "7", "--now", "2027-03-01T10:00:00"});
  ASSERT_TRUE(driver);
  EXPECT_EQ(driver->platform.seed, 7);
}

TEST(Options, RefusesABadOptionWithOneLine) {
  // Each entry is wrong in one way: unknown, stray, malformed, too small, without its value,
  // empty, or meant for the other program.
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},          {"extra"},       {"--size", "12"},       {"--size", "540x960x2"},
      {"--size", "50x960"}, {"--data-dir"},  {"--data-dir", ""},     {"--api", "ftp://host"},
      {"--content", "x"},   {"--seed", "7"}, {"--safe-area", "130"}, {"--safe-area", "-1,0"},
  };
  for (const auto& arguments : bad) {
    try {
      Parse(Program::Game, arguments);
      ADD_FAILURE() << "accepted " << arguments.front();
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos) << error.what();
    }
  }
  EXPECT_THROW(Parse(Program::Driver, {"--now", "soon"}), std::runtime_error);
}

}  // namespace
}  // namespace mm
