// The rules of docs/PARTIES.md, checked on what the app downloads and shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/settings/badge.h"
#include "core/settings/gift_box.h"
#include "core/settings/settings_manager.h"
#include "engine/audio/audio_mixer.h"
#include "engine/draw/picture_library.h"
#include "meta/parties/chat/chat_config.h"
#include "meta/parties/chat/chat_line.h"
#include "meta/parties/chat/chat_text.h"
#include "meta/parties/view/party_layouts.h"
#include "platform/asset_store.h"
#include "platform/strings.h"
#include "tests/support/home_player.h"

namespace mm {
namespace {

// Runs the whole app on its home screen, so the checks see the settings, layouts and pictures as
// the game itself loads them.
class PartyContentTest : public testing::Test {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so the tests may rely on parties
  // holding 14 entries and index it freely.
  void SetUp() override {
    StartOnHome(game);
    game.Wait(3);
    parties = game.Get<DataManager>().getSceneOrder();
    ASSERT_EQ(parties.size(), 14u);
    ASSERT_EQ(game.Get<DataManager>().GetLastAvailableScene(), 14);
  }

  void ExpectPicture(const Sprite& path) {
    EXPECT_TRUE(game.Stage().Pictures().Exists(path)) << path;
  }
  // Entrances and motions are plain words in the layout data, so a misspelt one would otherwise go
  // unnoticed. The empty word is allowed for props that have none. A new motion or entrance has to
  // be added to these sets as well.
  void ExpectProps(const std::vector<PartyProp>& props) {
    const std::set<std::string> entrances = {"", "pop", "fade", "lower"};
    const std::set<std::string> motions = {"",      "dance", "bob",     "sway", "breeze",
                                           "float", "pulse", "twinkle", "glow", "drift",
                                           "spin",  "swing", "sweep"};
    for (const PartyProp& prop : props) {
      ExpectPicture(prop.picture);
      EXPECT_GT(prop.height, 0) << prop.picture;
      EXPECT_TRUE(entrances.contains(prop.enter)) << prop.enter;
      EXPECT_TRUE(motions.contains(prop.motion)) << prop.motion;
    }
  }

  Harness game;
  std::vector<UserScene> parties;
};

TEST_F(PartyContentTest, EveryPartyCanBeBuiltToTheEnd) {
  // Declared outside the loop because task ids must be unique across all parties, while task_order
  // starts again at 1 in each party.
  std::set<int> taskIds;
  int expectedId = 0;
  for (UserScene& party : parties) {
    SCOPED_TRACE(party.sceneName);
    EXPECT_EQ(party.sceneID, ++expectedId);
    EXPECT_LE(std::ranges::count_if(party.tasks, &PartyTask::upgradeable), 3);
    EXPECT_GE(party.tasks.size(), 6u);
    EXPECT_LE(party.tasks.size(), 12u);
    EXPECT_GT(party.inviteCount, 0);
    int expectedOrder = 0;
    for (const PartyTask& task : party.tasks) {
      EXPECT_EQ(task.task_order, ++expectedOrder);
      EXPECT_TRUE(taskIds.insert(task.task_id).second) << task.task_id;
      EXPECT_EQ(task.upgrades.size(), task.upgradeable ? 2u : 0u) << task.description;
    }
    // Builds the first open task again and again until the party is complete. If the conditions of
    // the remaining tasks waited on each other, nothing would be open; the ASSERT then stops the
    // test, where the loop would otherwise read the front of an empty list.
    while (!party.Progress().IsComplete()) {
      const std::vector<PartyTask> open = party.AvailableTasks(0).available;
      ASSERT_FALSE(open.empty());
      party.FindTask(open.front().task_order)->status = TASK_STATUS::BUILT;
    }
  }
}

TEST_F(PartyContentTest, EveryTaskHasItsLooksPicturesAndSound) {
  for (const UserScene& party : parties) {
    SCOPED_TRACE(party.sceneName);
    const PartyLayout layout = *game.Get<PartyLayouts>().Of(party.sceneID);
    ExpectPicture(layout.backdrop);
    ExpectPicture(layout.title);
    ExpectProps(layout.scenery);
    // Layout and settings are matched by position, so equal sizes are needed before the loop below
    // may use one index for both.
    ASSERT_EQ(layout.tasks.size(), party.tasks.size());
    for (size_t i = 0; i < layout.tasks.size(); ++i) {
      EXPECT_TRUE(game.Stage().Audio().Exists(layout.tasks[i].sound)) << layout.tasks[i].sound;
      // An upgradeable task has its first look plus one for each of its two upgrades, which makes
      // three.
      EXPECT_EQ(layout.tasks[i].looks.size(), party.tasks[i].upgradeable ? 3u : 1u);
      for (const TaskLook& look : layout.tasks[i].looks) {
        ExpectPicture(look.icon);
        ExpectProps(look.props);
      }
    }
    // The row pictures below are required only of parties with an id above this limit. Their names
    // end in the party's id.
    if (party.sceneID <= SettingsManager::LAST_PREFAB_ON_CLIENT_ID) continue;
    for (const char* picture : {"party_name_", "full_party_", "empty_party_", "locked_party_"}) {
      ExpectPicture(game.Get<AssetDownloader>().GetAssetFromResources(
          picture + std::to_string(party.sceneID), false));
    }
  }
}

// Views of one party share its layout, and a bundle that brings another file for the party is read.
TEST_F(PartyContentTest, APartysLayoutIsReadOnceUntilABundleChangesIt) {
  auto& layouts = game.Get<PartyLayouts>();
  const auto shipped = layouts.Of(1);
  EXPECT_EQ(layouts.Of(1), shipped);
  EXPECT_EQ(shipped->headline, "Pool Party");

  AssetStore& assets = game.Stage().Assets();
  // The bundle brings a file under the same path as the shipped one and takes precedence while
  // mounted. A layout that has already been read must therefore be dropped twice, on mounting and
  // again on unmounting.
  assets.Mount("other_pool", {{"data/PartiesPrefabs/Party_1.json", R"({"headline": "Other"})"}});
  EXPECT_EQ(layouts.Of(1)->headline, "Other");
  assets.Unmount("other_pool");
  EXPECT_EQ(layouts.Of(1)->headline, "Pool Party");
}

TEST_F(PartyContentTest, TheVipLoungeHasItsPictures) {
  const PartyLayout lounge = *game.Get<PartyLayouts>().Of(SettingsManager::VIP_BUNDLE);
  ExpectPicture(lounge.backdrop);
  ASSERT_FALSE(lounge.tasks.empty());
  // Only the first look is checked; at throws if a task has none, which fails the test.
  for (const TaskLayout& task : lounge.tasks)
    ExpectProps(task.looks.at(0).props);
}

TEST_F(PartyContentTest, TheVipLoungeHasThePicturesOfItsRow) {
  for (const char* picture : {"party_name_0", "full_party_0", "empty_party_0"})
    ExpectPicture(game.Get<AssetDownloader>().GetAssetFromResources(picture, false));
}

TEST_F(PartyContentTest, EveryPartyWithASuccessorHasAChatThatFitsTheBubble) {
  const std::set<std::string> squad = {"Noah", "Lucas", "Diane", "Jordan"};
  const std::vector<ChatConfig> chats = LoadChatsFile(game.Stage());
  // Runs from party 2 to party 13. Party 14 is the last one and has no successor to chat about.
  for (int partyId = 2; partyId < std::ssize(parties); ++partyId) {
    const auto chat = std::ranges::find(chats, partyId, &ChatConfig::party_id);
    // Has to stop the test, since the loop below dereferences the iterator.
    ASSERT_NE(chat, chats.end()) << partyId;
    for (const ChatLine& line : LinesOf(*chat)) {
      // Follows the order on screen: line breaks first, then emojis in place of tags. A message
      // without texts yields a line with no text, and value() then throws, so an empty message in
      // the file fails here. At most two breaks are allowed, as the bubble takes three lines.
      const std::string shown = chat_text::Printable(chat_text::LayOut(line.text.value()));
      EXPECT_TRUE(squad.contains(line.speaker)) << line.speaker;
      EXPECT_LE(Split(shown, '\n').size(), 3u) << shown;
      EXPECT_FALSE(Contains(shown, "<sprite")) << shown;
    }
  }
}

TEST_F(PartyContentTest, TenRanksShareAllThePartiesAndHaveTheirPictures) {
  const std::vector<Badge>& ranks = game.Get<SettingsManager>().GetBadgeSettings();
  ASSERT_EQ(ranks.size(), 10u);
  // Counts on across the ranks. Their party lists, read one after another, must give 1 to 14
  // without a gap or a repeat.
  int lastParty = 0;
  for (const Badge& rank : ranks) {
    ExpectPicture(rank.name);
    ExpectPicture("Badges/locked_badge_" + std::to_string(rank.id));
    // The distance from the first element is the rank's index, so ids must run from 1 in list
    // order. This works only while the loop takes ranks by reference.
    EXPECT_EQ(rank.id, &rank - ranks.data() + 1);
    ExpectPicture("Badges/badge_no_progress_" + std::to_string(rank.id));
    for (int partyId : rank.partyIds)
      EXPECT_EQ(partyId, ++lastParty);
  }
  EXPECT_EQ(lastParty, 14);
}

TEST_F(PartyContentTest, TheFirstPartiesTeachAndTheFanSettingsHoldWhatTheScreensExpect) {
  const UserScene& pool = parties[0];
  EXPECT_EQ(pool.guestsRequirement, 45);
  // Two invitations must not fill the first party. With 45 guests required, inviteCount can be 22
  // at most, since 2 * 22 = 44.
  EXPECT_LT(2 * pool.inviteCount, pool.guestsRequirement);
  // A missing list of conditions and an empty one both leave the first task open from the start.
  EXPECT_TRUE(pool.tasks[0].condition_order.value_or(std::vector<int>()).empty());
  EXPECT_EQ(parties[1].sceneName, "Club Launch");
  EXPECT_EQ(parties[1].vipBreak, 0);

  const UserSettings& settings = game.Get<SettingsManager>().GetUserSettings();
  EXPECT_GT(settings.guestsPerEngagement, 0);
  // The review prompt is tied to a single task id in the settings. If no party held that task, the
  // prompt would never be reached.
  const auto hasReviewTask = [&](const UserScene& party) {
    return std::ranges::count(party.tasks, settings.review_prompt_task_id, &PartyTask::task_id) > 0;
  };
  EXPECT_TRUE(std::ranges::any_of(parties, hasReviewTask));
  const std::vector<FanBooster>& boosters = settings.fanBoosters;
  ASSERT_GE(boosters.size(), 3u);
  EXPECT_EQ(boosters.front().id, 1);
  EXPECT_EQ(boosters.front().type, FAN_BOOSTER_TYPE::PARTY_LEADER);
  EXPECT_EQ(boosters.front().value, -1);
  // The rows between the leader and the last booster are the multipliers, whose id and value are
  // both one more than their index: row 1 has id 2 and doubles the speed. The fan party tests buy
  // boosters by these ids.
  for (size_t row = 1; row + 1 < boosters.size(); ++row) {
    EXPECT_EQ(boosters[row].id, static_cast<int>(row) + 1);
    EXPECT_EQ(boosters[row].type, FAN_BOOSTER_TYPE::MULTIPLIER);
    EXPECT_EQ(boosters[row].value, static_cast<int>(row) + 1);
  }
  EXPECT_EQ(boosters.back().id, std::ssize(boosters));
  EXPECT_EQ(boosters.back().type, FAN_BOOSTER_TYPE::MAX_MULTIPLIER);
  for (int leader = 1; leader <= 4; ++leader)
    ExpectPicture("ChatMsg/PartyPpl/p" + std::to_string(leader));

  const std::vector<GiftBox>& gifts = game.Get<SettingsManager>().GetGiftBoxes();
  EXPECT_EQ(std::ranges::count(gifts, 3, &GiftBox::id), 1);
}

}  // namespace
}  // namespace mm
