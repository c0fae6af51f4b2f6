// What the app needs of every entry of the stand-in's event and promotion calendars.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>
#include "core/settings/promotion.h"
#include "server/events/event_plan.h"
#include "server/events/schedule.h"
#include "tests/server/routes_fixture.h"

namespace mm::server {
namespace {

// The app keeps every picture in one folder, under the last part of its address.
std::string FileName(const std::string& address) { return address.substr(address.rfind('/') + 1); }

// Walks the whole tree and keeps the last part of each text that starts with "https:", so an
// address ending in "/a/b.png" adds "b.png". The set holds a picture used by several entries once.
void AddFileNames(const Json& json, std::set<std::string>& names) {
  if (json.AsString().starts_with("https:")) names.insert(FileName(json.AsString()));
  for (const Json& item : json.Items()) {
    AddFileNames(item, names);
  }
  for (const JsonMember& member : json.Members()) {
    AddFileNames(member.value, names);
  }
}

// The stand-in names a promotion's pictures after its entry's "pictures", with these endings.
constexpr const char* kPromotionPictures[] = {"home_icon", "banner",    "poster",
                                              "button",    "goal_icon", "alt_home_icon"};

class EventCalendar : public RoutesFixture {
 protected:
  EventCalendar() : RoutesFixture(DateTime(2025, 3, 10, 9)) {}

  // Both calendars are read as plain JSON. The test turns their entries into records, where
  // value() throws if an entry does not fit.
  Json Events() { return backend.ReadData("data/server/tournaments.json"); }
  Json Promotions() { return backend.ReadData("data/server/promotions.json"); }
};

// A ladder pays its steps in order, and each step needs more than nothing.
void ExpectSoundLadder(const EventPlan& plan) {
  for (size_t step = 0; step < plan.rewards.size(); ++step) {
    // Places count from 1 and the index from 0, so the first reward must have place 1.
    EXPECT_EQ(plan.rewards[step].place, static_cast<int>(step) + 1) << plan.name;
    EXPECT_GT(plan.rewards[step].factor, 0) << plan.name;
  }
  if (plan.name == "Reward Mania") {
    EXPECT_GT(plan.rewards.size(), 3u) << "its steps count from the last one claimed";
    // Its factors need not rise from step to step, so the checks below do not apply.
    return;
  }
  // A milestone event's targets count from the start of the event.
  ASSERT_EQ(plan.rewards.size(), 3u) << plan.name;
  // The ASSERT above returns when there are not three rewards, which keeps these indexes in range.
  // Equal targets fail too, as each must lie beyond the one before.
  EXPECT_LT(plan.rewards[0].factor, plan.rewards[1].factor) << plan.name;
  EXPECT_LT(plan.rewards[1].factor, plan.rewards[2].factor) << plan.name;
}

TEST_F(EventCalendar, EveryEntryHoldsWhatTheAppNeeds) {
  const auto welcome = Events()["welcome"].As<EventPlan>().value();
  EXPECT_EQ(welcome.card_type, 1);
  EXPECT_EQ(welcome.goal, TOURNAMENT_GOAL::LEVEL_WON);
  EXPECT_TRUE(welcome.show_intro);
  EXPECT_TRUE(welcome.show_onboarding);

  std::set<int> lounges;
  std::set<std::string> eventFiles;
  AddFileNames(Json::From(welcome.Pictures()), eventFiles);
  const auto eventTracks = Events()["tracks"].As<std::vector<Track<EventPlan>>>().value();
  for (const Track<EventPlan>& track : eventTracks) {
    for (const EventPlan& plan : track.rotation) {
      AddFileNames(Json::From(plan.Pictures()), eventFiles);
      if (plan.type == TOURNAMENT_TYPE::MANIA) ExpectSoundLadder(plan);
      if (plan.type == TOURNAMENT_TYPE::TEAMS) EXPECT_GE(plan.teamCount, 2) << plan.name;
      // Checks meant for other types of plan belong above this line; what follows is for VIP
      // plans.
      if (plan.type != TOURNAMENT_TYPE::VIP) continue;
      // A plan without a board counts as 0, which is not among the expected lounges and so fails
      // below.
      lounges.insert(plan.board_id.value_or(0));
      EXPECT_TRUE(track.listsNext) << "a week that ends needs its successor listed";
    }
  }
  // Each of the three lounges needs at least one plan, and no other board may appear; repeats do
  // not matter.
  EXPECT_EQ(lounges, (std::set{1, 2, 3}));

  std::set<std::string> promotionFiles;
  // The entries stay JSON here, because the loop reads "pictures" from the entry itself beside the
  // Promotion made from it.
  const auto promotionTracks = Promotions()["tracks"].As<std::vector<Track<Json>>>().value();
  for (const Track<Json>& track : promotionTracks) {
    for (const Json& entry : track.rotation) {
      const auto promotion = entry.As<Promotion>().value();
      ASSERT_TRUE(promotion.storeItem) << promotion.name;
      if (promotion.IsBanked()) EXPECT_EQ(promotion.purchaseAmount, 1) << promotion.name;
      for (const char* part : kPromotionPictures) {
        // An entry whose "pictures" is "x" gives six names, from "x_home_icon.png" to
        // "x_alt_home_icon.png".
        promotionFiles.insert(fmt::format("{}_{}.png", entry["pictures"].AsString(), part));
      }
    }
  }
  // Runs after both calendars are read in full, since a name may clash with an event from another
  // track or with the welcome event.
  for (const std::string& name : promotionFiles) {
    EXPECT_FALSE(eventFiles.contains(name)) << name << " would hold two pictures";
  }
}

}  // namespace
}  // namespace mm::server
