#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

#include "core/data/data_manager.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "tests/support/home_player.h"
#include "tools/drive/frame_stats.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

using Fields = std::map<std::string, std::string>;

// The `key=value` fields of the last cost line printed.
Fields LastCost(const std::string& printed) {
  std::istringstream lines(printed);
  std::string line, cost;
  while (std::getline(lines, line)) {
    if (line.find(" frames=") != std::string::npos) cost = line;
  }
  Fields fields;
  std::istringstream words(cost);
  for (std::string word; words >> word;) {
    const size_t equals = word.find('=');
    if (equals != std::string::npos) fields[word.substr(0, equals)] = word.substr(equals + 1);
  }
  return fields;
}

double Number(const Fields& fields, const std::string& key) {
  const auto found = fields.find(key);
  if (found == fields.end()) ADD_FAILURE() << "no " << key;
  return found == fields.end() ? 0 : std::stod(found->second);
}

class FrameFigures : public testing::Test {
 protected:
  // A whole frame needs a window of its own, which needs no display when it is offscreen.
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }
};

// What the frames field says is what the renderer did with the measured frames, not what the
// harness was asked for: a `--draw` frame cut to one pixel, or left unpresented, is not whole.
TEST_F(FrameFigures, SayWhetherTheirFramesWereDrawnWhole) {
  for (const auto& [drawsWhole, frames] : {std::pair{false, "rehearsed"}, {true, "whole"}}) {
    Harness game({.drawsWhole = drawsWhole});
    StartOnHome(game);
    std::ostringstream out;
    MeasureFrames(game, out, [&] { game.Wait(0.5f); });
    const Fields cost = LastCost(out.str());
    EXPECT_EQ(cost.at("frames"), frames);
    EXPECT_EQ(game.Application().Drawing().PresentedWholeFrame(), drawsWhole);
    EXPECT_GT(Number(cost, "cpu_p50_ms"), 0);
    EXPECT_GE(Number(cost, "wall_max_ms"), Number(cost, "wall_p50_ms"));
    EXPECT_GT(Number(cost, "rss_mb"), 0);
    std::ostringstream screen;
    MeasureScreen(game, screen, "home", [] {});
    EXPECT_EQ(LastCost(screen.str()).at("frames"), frames);
  }
}

TEST_F(FrameFigures, TimeTheSecondAfterALaunchOnItsOwnLine) {
  Harness game({.drawsWhole = true});
  StartOnHome(game);
  std::ostringstream launch;
  MeasureLaunch(game, launch);
  const Fields cost = LastCost(launch.str());
  EXPECT_EQ(cost.at("frames"), "whole");
  EXPECT_GT(Number(cost, "launch_ms"), 0);
  EXPECT_GT(Number(cost, "home_frame_ms"), 0);
  EXPECT_GT(Number(cost, "after_wall_max_ms"), 0);
  EXPECT_TRUE(game.Sees("PlayDeck"));

  // A later measure gives the launch's time again, but not the frames that followed it.
  std::ostringstream later;
  MeasureFrames(game, later, [&] { game.Wait(0.1f); });
  const Fields laterCost = LastCost(later.str());
  EXPECT_EQ(laterCost.at("launch_ms"), cost.at("launch_ms"));
  EXPECT_FALSE(laterCost.contains("after_wall_max_ms"));
}

// Once the stars pay for the whole first party, a lesson points at the tasks and holds the home,
// PLAY with it, for as long as the player does not follow it. A launch then never ends, which is no
// fault of the launch's: the failure says what holds PLAY.
TEST_F(FrameFigures, NameTheLessonThatHoldsALaunchsPlay) {
  Harness game;
  StartOnHome(game);
  game.Get<DataManager>().setStars(50);
  std::ostringstream out;
  try {
    MeasureLaunch(game, out);
    ADD_FAILURE() << "PLAY took a tap under the lesson";
  } catch (const DriveError& error) {
    EXPECT_EQ(std::string(error.what()),
              "the home's PLAY did not become tappable: PlayDeck is covered or disabled, while a "
              "hand points at TasksButton");
  }
}

// A player's game draws the first frame of every run and keeps the pictures that it asked for,
// which the next run makes while its window opens. A run whose frames were not measured must keep
// them too, or the launch measured after it makes them in its first frame, as no player's does.
TEST_F(FrameFigures, LeaveTheNextBootTheFirstFramesPicturesOfARunMeasuredInNoFrame) {
  Harness game({.drawsWhole = true});
  StartOnHome(game);
  game.Restart();
  EXPECT_GT(game.Application().Pictures().Tally().made, 0);
}

}  // namespace
}  // namespace mm
