/*
 * Checks the order in which a level's end is told to the features above the host. The listener and
 * a subscription to the hub's level-end event write into the same list, so the hub's place among
 * the listener's calls can be compared too.
 */
#include <string>
#include <vector>

#include "hosting/flow/level_end_listener.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

// Stands in for the features above the host, and notes what it is told, in order.
class NotedListener : public LevelEndListener {
 public:
  // The other numbers are dropped, so the tests pin the order and the game but not the levels.
  void OnLevelWon(int gameID, int, int, int) override { Note("won " + std::to_string(gameID)); }
  void OnLevelLost(int gameID, int) override { Note("lost " + std::to_string(gameID)); }
  void OnLevelCredited() override { Note("credited"); }
  void OnLevelRecorded(bool won) override { Note(won ? "recorded won" : "recorded lost"); }
  void Note(const std::string& line) { lines.push_back(line); }

  std::vector<std::string> lines;
};

class LevelEnd : public HostingTest {
 protected:
  void SetUp() override {
    HostingTest::SetUp();
    // Provided after the boot and before a level starts, so that no call of the level's end is
    // missed.
    app.Application().Provide<LevelEndListener>(listener);
    Hub().HandleGameLevelEnd.Subscribe(
        app.Stage(), [this](bool, int, int, int, int, int) { listener.Note("hub"); });
  }

  NotedListener listener;
};

TEST_F(LevelEnd, TheFeaturesAreToldInTheOrderOfTheCrediting) {
  StartLevel();
  Win();
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"won 3", "credited", "hub", "recorded won"}));
  Claim();

  listener.lines.clear();
  StartLevel();
  Lose();
  EXPECT_EQ(listener.lines,
            (std::vector<std::string>{"lost 3", "credited", "hub", "recorded lost"}));

  listener.lines.clear();
  app.Tap("DeclinePlayOn");
  app.Tap("GiveUp");
  ExpectHome();
  // Giving up ends the level a second time: the hub hears of it first, and nothing is credited
  // again.
  EXPECT_EQ(listener.lines, (std::vector<std::string>{"hub", "lost 3", "recorded lost"}))
      << "a quit after a loss";
}

}  // namespace
}  // namespace mm
