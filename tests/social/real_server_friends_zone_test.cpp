/*
 * Plays two whole apps, each with its own seed, against one server process, from friend request to
 * gift to battle prize. The server is the only link between them, so a step taken by one player is
 * followed by that player's Sync, which sends it, and then by the other's, which fetches it. Steps
 * are mostly taps on the screen, while results are mostly read from UserData.
 */
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "hosting/flow/platform_games.h"
#include "social/battles/battle_manager.h"
#include "social/queue/action_queue_manager.h"
#include "tests/support/battle_choice.h"
#include "tests/support/home_player.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/harness.h"
#include "tools/drive/level_setups.h"

namespace mm {
namespace {

constexpr float kRealServerPatience = 600;

// A whole app on a shared merrymaze-server, past the friends zone's unlock, on the friends tab.
struct Player {
  Player(const std::string& serverUrl, uint64_t seed)
      : game({.platform = {.apiUrl = serverUrl, .contentUrl = serverUrl, .seed = seed}}) {
    game.Prefs().SetInt("onboarding_state", 5);
    game.Start();
    game.Until("PlayDeck", kRealServerPatience);
    SkipAheadTo(game, 160);
    game.Restart();
    game.Until("PlayDeck", kRealServerPatience);
    Sync();
    CloseGreeting(game);
    game.Tap("FriendsTab");
  }

  DataManager& Hub() { return game.Get<DataManager>(); }
  int Id() { return std::stoi(Hub().UserData().user_id); }
  std::string Panel(int userId) { return "User" + std::to_string(userId); }
  // Waits longer than one queue interval, so that a turn of the action queue falls inside it.
  void Sync() { game.Wait(ActionQueueManager::QUEUE_INTERVAL + 2); }
  void Tap(const std::string& target) { game.Tap(target, kRealServerPatience); }

  Harness game;
};

TEST(RealServerFriendsZoneTest, TwoPlayersBefriendSwapAGiftAndPlayABattleToItsPrize) {
  const TempFolder folder;
  // Declared before the players, so it is destroyed after them and outlives both apps.
  const ServerProcess server(folder / "server");
  ASSERT_FALSE(server.url.empty());
  Player bob(server.url, 2);
  Player ann(server.url, 1);

  // Real players lead one another's suggestions.
  ann.Tap("SuggestionsList/" + ann.Panel(bob.Id()) + "/AddFriendButton");
  ann.Sync();
  bob.Sync();
  bob.Tap("RequestsFeed/" + bob.Panel(ann.Id()) + "/AcceptButton");
  bob.Sync();
  ann.Sync();
  ann.game.Until("FriendsList/" + ann.Panel(bob.Id()), kRealServerPatience);

  ann.Tap("FriendsList/" + ann.Panel(bob.Id()) + "/GiftButton");
  ann.Tap("GiftChoice3");
  ann.Sync();
  bob.Sync();
  // Starting from zero makes the collected gift show as exactly 1, whatever Bob held before.
  bob.Hub().UserData().cards = 0;
  bob.Tap("GiftsFeed/" + bob.Panel(ann.Id()) + "/CollectButton");
  bob.game.Wait(5);
  EXPECT_EQ(bob.Hub().UserData().cards, 1);

  ann.Tap("FriendsList/" + ann.Panel(bob.Id()) + "/ChallengeButton");
  ann.Tap(OfferedBattleGame(ann.game));
  ann.game.Until("GamesPort", kRealServerPatience);
  ann.game.Wait(3);
  auto& host = ann.game.Get<PlatformGames>();
  // The round is won by ending the level directly, which needs the level to be running, hence the
  // wait for GamesPort.
  host.EndLevel(true, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  ann.game.Until("BattleStatusPrefab", kRealServerPatience);
  ann.game.Wait(8);
  ann.Sync();
  bob.Sync();

  // Bob gives in, which the server hears as his lost round: Ann has won the battle.
  bob.Tap("ChallengesFeed/" + bob.Panel(ann.Id()) + "/EraseButton");
  bob.Tap("EraseYes");
  bob.Sync();
  ann.Sync();
  const int before = ann.Hub().UserData().discoballs;
  ann.Tap("ChallengesFeed/" + ann.Panel(bob.Id()) + "/PlayChallengeButton");
  ann.Tap("BattleCollectButton");
  ann.game.Wait(2);
  const int prize = ann.Hub().UserData().discoballs - before;
  EXPECT_GT(prize, 0);
  ann.Sync();
  // The server's answer must neither take the prize back nor add it a second time.
  EXPECT_EQ(ann.Hub().UserData().discoballs, before + prize);
  EXPECT_TRUE(ann.Hub().battleManager->battlesList().empty());
}

}  // namespace
}  // namespace mm
