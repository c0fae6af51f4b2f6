/*
 * Takes two apps through friendship, a gift and a battle by calling their managers directly, with
 * a real server process between them. What one app does reaches the other only after the actor's
 * Sync and then the receiver's, in that order. The ASSERT checks guard the steps that follow, such
 * as indexing a list.
 */
#include <gtest/gtest.h>

#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/queue/action_queue_manager.h"
#include "tests/support/server_process.h"
#include "tests/support/service_rig.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

constexpr int kGame = 8;

// An app of its own on a shared merrymaze-server, with the friends zone unlocked.
struct App : RigDevice {
  App(const std::string& serverUrl, uint64_t seed) : RigDevice(serverUrl, seed) {
    StartWithDiscoballs(160);
  }

  int Id() { return std::stoi(Hub().UserData().user_id); }
  int Discoballs() { return Hub().UserData().discoballs; }
  void Sync() { Wait(ActionQueueManager::QUEUE_INTERVAL + 1); }
};

TEST(RealServerSocialTest, TwoAppsBefriendEachOtherSwapAGiftAndPlayABattleOut) {
  const TempFolder folder;
  const ServerProcess server(folder / "server");
  ASSERT_FALSE(server.url.empty());
  App ann(server.url, 1);
  App bob(server.url, 2);
  // Everything below addresses the other app by id, so equal ids would make each app befriend and
  // challenge itself.
  ASSERT_NE(ann.Id(), bob.Id());

  ann.Hub().friendsManager->SendFriendRequest(bob.Id());
  ann.Sync();
  bob.Sync();
  bob.Hub().friendsManager->AcceptFriendRequest(ann.Id());
  bob.Sync();
  ann.Sync();
  ASSERT_TRUE(ann.Hub().friendsManager->GetFriendByUserId(bob.Id()));

  ann.Hub().GiftManager->SendGiftToUserId(bob.Id(), CARD_TYPE::SILVER);
  ann.Sync();
  bob.Sync();
  ASSERT_EQ(bob.Hub().GiftManager->CurrentUserGifts().size(), 1u);
  const int cards = bob.Hub().UserData().cards;
  bob.Hub().GiftManager->CollectGift(bob.Hub().GiftManager->CurrentUserGifts()[0].giftId);
  EXPECT_EQ(bob.Hub().UserData().cards, cards + 1);

  const int annBefore = ann.Discoballs();
  ann.Hub().battleManager->StartGameBattle(bob.Id(), kGame);
  ann.Hub().battleManager->EndGameBattle(bob.Id(), true, 1, 0);
  ann.Sync();
  bob.Sync();
  ASSERT_EQ(bob.Hub().battleManager->battlesList().size(), 1u);
  bob.Hub().battleManager->StartGameBattle(ann.Id(), kGame);
  bob.Hub().battleManager->EndGameBattle(ann.Id(), false, 1, 0);
  // A lost round can still be taken back by a play-on, so it is quitting that settles the loss and
  // lets the battle complete.
  bob.Hub().battleManager->QuitGame(ann.Id());
  bob.Sync();
  ann.Sync();
  ASSERT_EQ(ann.Hub().battleManager->battlesList().size(), 1u);
  const auto& finished = *ann.Hub().battleManager->battlesList()[0];
  EXPECT_TRUE(finished.isCompleted);
  // Copied out now because `finished` refers to an entry of the battle list, and that list is
  // empty once the prize is collected and synced.
  const int prize = finished.rewardAmount;
  ann.Hub().battleManager->CollectPrize(finished.battleId);
  ann.Sync();
  EXPECT_EQ(ann.Discoballs(), annBefore + prize);
  EXPECT_TRUE(ann.Hub().battleManager->battlesList().empty());
}

}  // namespace
}  // namespace mm
