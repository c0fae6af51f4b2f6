/*
 * Plays battles against a friend and the daily challenge through real levels, from the start of a
 * level to its recorded result. SetUp boots twice, so that the services begin with the raised
 * balance. Tests then start a level through the host, WinLevel ends it, and the managers are asked
 * what they recorded.
 */
#include <gtest/gtest.h>

#include <set>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/records/game_id.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/queue/action_queue_manager.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

// Both kinds of challenge, played through real levels.
class ChallengesTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Prefs().SetInt("onboarding_state", 4);
    game.Start();
    game.Until("MainScene");
    Hub().setDiscoballs(160);
    Hub().progressionManager->LoadNewDataForFeature(&Hub().UserData());
    // The balance and the feature data are in place before this second start, and the tests rely
    // on the battle and daily managers it leaves.
    game.Restart();
    game.Until("MainScene");
    game.Wait(2);
  }

  DataManager& Hub() { return game.Get<DataManager>(); }
  // Waits for the level to run, because the end is reported straight to the host and needs a level
  // in progress.
  void WinLevel() {
    WaitUntilLevelRuns(game);
    auto& host = game.Get<PlatformGames>();
    host.EndLevel(true, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  }

  Harness game;
};

TEST_F(ChallengesTest, ARoundAgainstASimulatedFriendIsPlayedAndAnswered) {
  const SocialUser opponent = Hub().friendsManager->requestsList().at(0);
  Hub().friendsManager->AcceptFriendRequest(opponent.userId);
  // Taken before the battle, to show at the end that a battle leaves the player's own level where
  // it was.
  const int ownLevel = Hub().getGameById(game_id::kConnectDots)->level;

  const auto battle = Hub().battleManager->StartGameBattle(opponent.userId, game_id::kConnectDots);
  game.Get<PlatformGames>().PlayFriendChallengeGame(battle->game, Hub().UserData(), opponent,
                                                    battle);
  WinLevel();

  // The battle arrives through the action queue, so up to three of its intervals are allowed.
  ASSERT_TRUE(game.WaitFor([&] { return !Hub().battleManager->battlesList().empty(); },
                           3 * ActionQueueManager::QUEUE_INTERVAL));
  EXPECT_FALSE(game.Get<PlatformGames>().gamesPortManager);
  EXPECT_EQ(Hub().getGameById(game_id::kConnectDots)->level, ownLevel);
}

TEST_F(ChallengesTest, EveryGameThatABattleOffersCanBePlayed) {
  constexpr int kDraws = 40;
  // Forty lists are merged into one set, so a game drawn again and again is still played once.
  std::set<int> offered;
  for (int draw = 0; draw < kDraws; ++draw) {
    for (const Game& choice : Hub().battleManager->GetAvailableGamesList(0)) {
      offered.insert(choice.game_id);
    }
  }
  ASSERT_FALSE(offered.empty());
  const SocialUser opponent = Hub().friendsManager->requestsList().at(0);
  Hub().friendsManager->AcceptFriendRequest(opponent.userId);
  auto& host = game.Get<PlatformGames>();
  for (const int gameId : offered) {
    // The same opponent is challenged for every game, so the previous battle is cleared first.
    Hub().battleManager->Clear();
    const auto battle = Hub().battleManager->StartGameBattle(opponent.userId, gameId);
    ASSERT_TRUE(battle);
    host.PlayFriendChallengeGame(battle->game, Hub().UserData(), opponent, battle);
    WinLevel();
    EXPECT_EQ(host.GameId(), gameId);
    // The next battle waits until this level's port manager is gone.
    ASSERT_TRUE(game.WaitFor([&] { return !host.gamesPortManager; }));
  }
}

TEST_F(ChallengesTest, AWonLevelCountsTowardTheDailyChallenge) {
  // The challenge must be running before the level is won, or the win has nothing to count toward.
  Hub().dailyChallengeManager->StartNewDailyChallenge();
  game.Get<PlatformGames>().PlayGame(*Hub().StartGameCard());
  WinLevel();
  game.Until("ClaimRewards");
  EXPECT_EQ(Hub().dailyChallengeManager->GetCurrentDailyChallenge().GetLevelsWonCount(), 1);
}

}  // namespace
}  // namespace mm
