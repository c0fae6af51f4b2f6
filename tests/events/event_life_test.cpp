// Whole events against the stand-in backend.

#include "cards/progression/progression_manager.h"
#include "core/content/asset_downloader.h"
#include "core/data/i_board_service.h"
#include "core/settings/gift_box.h"
#include "core/settings/settings_manager.h"
#include "hosting/flow/game_manager.h"
#include "hosting/records/game_id.h"
#include "meta/events/promotions/promotion_manager.h"
#include "platform/files.h"
#include "platform/strings.h"
#include "platform/time_units.h"
#include "tests/events/events_fixture.h"

namespace mm {
namespace {

constexpr int kWelcomeEvent = 1;
constexpr int kWinsForFirstPlace = 21;

// One way for the network to fail. Each field names a backend request, and null leaves that kind
// of failure out, so an outage with a name alone is a run on a sound network.
struct Outage {
  const char* name;
  const char* lostRequest = nullptr;
  const char* lostReply = nullptr;
};

class EventLife : public EventsFixture, public testing::WithParamInterface<Outage> {
 protected:
  // Does the step with the outage on, then starts the app again on a sound network.
  void Despite(const std::function<void()>& step) {
    if (GetParam().lostRequest) backend.Fail(GetParam().lostRequest);
    if (GetParam().lostReply) backend.LoseReply(GetParam().lostReply);
    step();
    // The step's requests have to meet the outage before it is lifted, so this must come before
    // AnswerNormally.
    Settle();
    backend.AnswerNormally();
    Restart();
  }
};

// Takes one event from its first score to its payment, with the outage put on in turn over the
// scoring, the ending and the claim. The totals at the end of each stage would show a score or
// prize that was lost or counted twice.
TEST_P(EventLife, IsScoredRankedEndedAndPaidExactlyOnce) {
  ShowAtHome();
  EXPECT_FALSE(Event(kWelcomeEvent).rank);
  Get<GameManager>().EndLevel(game_id::kConnectDots, Hub().UserData().current_scene, true, 1, 1, 5);
  Settle();
  EXPECT_TRUE(Event(kWelcomeEvent).rank);
  Despite([this] {
    // Restarting under the outage makes the fetch of the events meet it as well, not just the
    // uploads.
    Restart();
    // Runs 19 times. With the level won before it and the one after it that makes 1 + 19 + 1 = 21
    // wins.
    for (int wins = 1; wins < kWinsForFirstPlace - 1; ++wins) {
      WinLevel();
    }
  });
  WinLevel();
  EXPECT_EQ(Event(kWelcomeEvent).score, kWinsForFirstPlace);

  Despite([this] { Restart(4 * kSecondsPerDay); });
  EXPECT_EQ(Event(kWelcomeEvent).status, TOURNAMENT_STATUS::FINISHED);
  EXPECT_EQ(Event(kWelcomeEvent).rank, 1);
  // Prize and cash are both read before the claim, since the claimed event is gone afterwards and
  // its reward can no longer be looked up.
  const int prize =
      Hub().getGiftBoxById(Events().GetRewardData(kWelcomeEvent).value().rewardSource).cash;
  const int cash = Hub().UserData().cash;
  Despite([this] { Events().ClaimTournamentReward(kWelcomeEvent); });

  EXPECT_EQ(Events().GetTournamentById(kWelcomeEvent), nullptr);
  // A second claim for an event that is gone must pass quietly and pay nothing.
  Events().ClaimTournamentReward(kWelcomeEvent);
  EXPECT_EQ(Hub().UserData().cash, cash + prize);
  Restart();
  EXPECT_EQ(RequestsTo("updateTournamentStatus"), 0) << "the backend has the final status by now";
}

// The last argument turns an outage's name into the test's name, so names must be unique and hold
// only letters and digits.
INSTANTIATE_TEST_SUITE_P(Outages, EventLife,
                         testing::Values(Outage{"None"}, Outage{"Fetch", "getTournaments"},
                                         Outage{"Upload", "updateTournaments"},
                                         Outage{"UploadReply", nullptr, "updateTournaments"},
                                         Outage{"FinalStatus", "updateTournamentStatus"},
                                         Outage{"FinalStatusReply", nullptr,
                                                "updateTournamentStatus"}),
                         [](const auto& info) { return info.param.name; });

using EventSync = EventsFixture;

TEST_F(EventSync, AnEventThatEndsOfflineWaitsForTheNetwork) {
  ShowAtHome();
  WinLevel();
  RestartOffline(4 * kSecondsPerDay);
  EXPECT_EQ(Event(kWelcomeEvent).status, TOURNAMENT_STATUS::OFFLINE_FINISHED);
  // Coming back online is enough to settle the status: no restart and no further step stands
  // between this and the check.
  device.SetReachable(true);
  EXPECT_EQ(Event(kWelcomeEvent).status, TOURNAMENT_STATUS::FINISHED);
}

TEST_F(EventSync, AnEventOfAKindTheAppDoesNotKnowIsNotKept) {
  constexpr int kKnown = 41, kUnknown = 42;
  // Neither this type nor the -1 below has a meaning in the app. The served list and the list for
  // the next session are separate ways in, and both have to drop such an event while keeping its
  // known neighbours.
  Serve({EventOf(kKnown), EventOf(kUnknown, static_cast<TOURNAMENT_TYPE>(2147483647))});
  EXPECT_NE(Events().GetTournamentById(kKnown), nullptr);
  EXPECT_EQ(Events().GetTournamentById(kUnknown), nullptr);
  Events().LoadTournamentsForNextSession(std::vector{EventOf(kUnknown, TOURNAMENT_TYPE{-1})});
  Settle();
  EXPECT_TRUE(Events().GetCurrentTournaments().empty());
}

TEST_F(EventSync, AScoreSurvivesQuittingBeforeTheUploadIsAnswered) {
  ShowAtHome();
  Events().UpdateTournamentsOnEndLevel(game_id::kConnectDots, 1, 3, 1);
  // Nothing settles between the score and the restart, so the upload has no answer yet and the
  // score has to come from what the device stored.
  Restart();
  EXPECT_EQ(Event(kWelcomeEvent).score, 1);
}

// Events that unlock during a run, here with a restored account, upload as soon as they score.
class NewPlayer : public EventsFixture {
 protected:
  // Replaces the fixture's own set-up and just starts the device, so that the test begins with
  // events still locked.
  void SetUp() override { device.Start(); }
};

TEST_F(NewPlayer, EventsThatUnlockDuringARunUploadTheirScores) {
  ASSERT_FALSE(Events().IsTournamentsUnlocked());
  EXPECT_EQ(RequestsTo("getTournaments"), 0);
  // Raises the progress within the run and has the features read it again, which unlocks events
  // without a restart.
  Hub().setDiscoballs(100);
  Hub().progressionManager->LoadNewDataForFeature(&Hub().UserData());
  TournamentDto event = EventOf(11);
  Events().LoadTournamentsForNextSession(std::vector{event});
  Settle();
  // The rank is given only in the answer to the upload, so finding it on the event later shows
  // that the answer was taken in.
  event.rank = 1;
  backend.Reply("updateTournaments", ToJson(std::vector{event}));
  ShowAtHome();
  WinLevel();
  EXPECT_EQ(RequestsTo("updateTournaments"), 1);
  EXPECT_EQ(Event(11).score, 1);
  EXPECT_EQ(Event(11).rank, 1);
}

TEST_F(EventSync, AnEndedEventIsStoredOnceAfterManyUploads) {
  ShowAtHome();
  WinLevel();
  Restart(4 * kSecondsPerDay);
  // Counted once the event has ended. The VIP updates that follow cause further uploads, and an
  // ended event stored again by one of them would raise this count.
  const size_t regularEvents = Events().GetTournamentsByType(TOURNAMENT_TYPE::REGULAR).size();
  Events().UpdateTournamentsOnVipCards(1);
  Events().UpdateTournamentsOnVipCards(1);
  Settle();
  EXPECT_EQ(Events().GetTournamentsByType(TOURNAMENT_TYPE::REGULAR).size(), regularEvents);
}

TEST_F(EventSync, ChoosingATeamKeepsTheScoreAndAFailureChangesNothing) {
  const int id = Events().GetTournamentsByType(TOURNAMENT_TYPE::TEAMS).at(0)->tournament_id;
  // Event gives the live record, so this sets the score that choosing a team must keep.
  Event(id).score = 500;
  backend.Fail("selectTeam");
  Events().SelectTeam(id, 1);
  Settle();
  EXPECT_FALSE(Event(id).teams->selectedTeam);

  backend.AnswerNormally();
  Events().SelectTeam(id, 1);
  Settle();
  EXPECT_EQ(Event(id).teams->selectedTeam, 1);
  EXPECT_EQ(Event(id).score, 500);
  EXPECT_EQ(Events().GetRewardData(id).value().place, 1);
  // The rank is set by hand: at 1 the team has a reward, at 2 there is none.
  Event(id).rank = 2;
  EXPECT_FALSE(Events().GetRewardData(id)) << "only the leading team is paid";
}

TEST_F(EventSync, AVipWeekPaysOnceEvenWhenClaimedOfflineAfterARestart) {
  const int week = Events().GetVipTournament()->tournament_id;
  Events().UpdateTournamentsOnVipCards(1000);
  Settle();
  // Eight days take the VIP week past its end with no network, so both the claim and its payment
  // happen on the device alone.
  RestartOffline(8 * kSecondsPerDay);
  const int before = Hub().UserData().cash;
  Events().ClaimTournamentReward(week);
  const int paid = Hub().UserData().cash;
  EXPECT_GT(paid, before);
  // Unlike the regular event, a claimed VIP week stays in place and is marked as claimed. That
  // mark has to hold off the second claim.
  EXPECT_EQ(Events().GetVipTournament()->status, TOURNAMENT_STATUS::CLAIMED_GIFT);
  Events().ClaimTournamentReward(week);
  EXPECT_EQ(Hub().UserData().cash, paid);
}

TEST_F(EventSync, ATopVipWeekLeadsToTheNextLounge) {
  // The VIP bundle must be on disk and the mode set before the restart, which then comes up with
  // VIP active.
  WriteFileAtomically(Get<AssetDownloader>().GetBundlePath(SettingsManager::VIP_BUNDLE),
                      WriteZip({{"lounge", ""}}));
  device.Prefs().SetInt("platform_mode_status", PLATFORM_MODE::VIP);
  Restart();
  ASSERT_TRUE(Events().IsVipActive());
  EXPECT_FALSE(Events().GetVipTournament()->players.empty());

  const int dice = Hub().UserData().currentDiceAmount;
  Events().UpdateTournamentsOnEndLevel(game_id::kConnectDots, 1, 3, 6);
  EXPECT_EQ(Hub().UserData().currentDiceAmount, dice + 6);
  // Raised by hand in place of the board, to bring the week the cards for its top prize.
  Hub().boardService->HandleVipCardsAdded.Raise(1000);
  Settle();

  Clock().Advance(8 * kSecondsPerDay);
  // Taken before the restart, which makes this week the previous one and puts a new one in its
  // place.
  const int week = Events().GetVipTournament()->tournament_id;
  Events().ClaimTournamentReward(week);
  // Given 1, the next week comes up on board 2, and the player's current board moves along with
  // it.
  Events().SetNextVipTournament(1);
  Restart();
  EXPECT_EQ(Events().GetPreviousVipTournament()->tournament_id, week);
  EXPECT_EQ(Events().GetVipTournament()->boardId, 2);
  EXPECT_GT(Events().GetVipTournament()->duration_left, 0);
  EXPECT_EQ(Hub().UserData().currentBoardId, 2);
}

// The lists of events and offers are logged in part, as every reply is: whole, a few long lists
// took most of a log.
TEST_F(EventSync, LongListsOfEventsAndOffersAreLoggedInPart) {
  constexpr int kManyEntries = 300;
  // Written whole, 300 entries would pass this limit even at 7 characters each.
  constexpr size_t kLongestLine = 2000;
  std::vector<TournamentDto> events;
  for (int id = 1; id <= kManyEntries; ++id) {
    events.push_back(EventOf(id));
  }
  const Promotion offer = *Get<PromotionManager>().GetRegularPromotions().at(0);
  backend.Reply("getTournaments", ToJson(events));
  backend.Reply("getActivePromotions", ToJson(std::vector(kManyEntries, offer)));
  Restart();
  Settle();
  // Without these requests the log would hold no lists, and the limit on its lines would prove
  // nothing.
  ASSERT_GE(RequestsTo("getTournaments"), 1);
  ASSERT_GE(RequestsTo("getActivePromotions"), 1);
  size_t longest = 0;
  for (const std::string& line : Split(device.Log(), '\n')) {
    longest = std::max(longest, line.size());
  }
  EXPECT_LT(longest, kLongestLine);
}

}  // namespace
}  // namespace mm
