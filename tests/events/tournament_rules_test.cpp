// The rules of the event service, against scripted lists.

#include <limits>

#include "core/data/reward_timers.h"
#include "core/settings/card.h"
#include "hosting/records/game_id.h"
#include "meta/events/tournaments/vip_tournament_manager.h"
#include "platform/time_units.h"
#include "tests/events/events_fixture.h"

namespace mm {
namespace {

using enum TOURNAMENT_TYPE;
using enum TOURNAMENT_GOAL;

// The place is a rank in ordinary events and a step in a ladder, where factor sets how high the
// step's target is.
Reward CashFor(int place, int amount, int factor = 0) {
  return {place, TOURNAMENT_REWARD_TYPE::CASH, 0, amount, factor};
}

// Builds ladders and VIP weeks on top of EventOf, so whatever a test does not change keeps that
// function's values.
class TournamentRules : public EventsFixture {
 protected:
  // Keeps the manager's order, so comparing the result checks the order of the events as well as
  // the choice.
  std::vector<int> HomeIds() {
    std::vector<int> ids;
    for (const TournamentPtr& event : Events().GetCurrentTournaments()) {
      ids.push_back(event->tournament_id);
    }
    return ids;
  }

  // Step n pays 10 * n cash with factor n, so three steps pay 10, 20 and 30. Zero steps leave a
  // ladder without rewards.
  static TournamentDto Ladder(int id, int steps) {
    TournamentDto event = EventOf(id, MANIA);
    for (int step = 1; step <= steps; ++step) {
      event.rewards.push_back(CashFor(step, 10 * step, step));
    }
    return event;
  }

  // A negative number of days makes a week that is already over.
  static TournamentDto Week(int id, int board, double days = 3) {
    TournamentDto week = EventOf(id, VIP);
    week.board_id = board;
    week.duration_left = static_cast<float>(days * kSecondsPerDay);
    return week;
  }
};

TEST_F(TournamentRules, TheHomeShowsThreePlayableEventsInOrder) {
  std::vector events = {EventOf(109),
                        EventOf(112),
                        EventOf(103),
                        EventOf(101),
                        Week(90, 1),
                        EventOf(91, REGULAR, FANS),
                        EventOf(92, REGULAR, PVP_ROUND_WIN),
                        EventOf(93),
                        EventOf(94),
                        EventOf(95)};
  events[1].duration_left = -1;
  // Events 93 to 95 are each spoilt in one way: an extra game 99, friends as participants, and a
  // banner path ending in "/..". None of them may reach the home, and neither may 90 to 92 with
  // their VIP type, fans goal and battle goal.
  events[7].games = {99, game_id::kConnectDots};
  events[8].participants = TOURNAMENT_PARTICIPANTS::FRIENDS;
  events[9].assets.PackBanner += "/..";
  backend.Reply("getTournaments", ToJson(events));
  Restart();
  Events().SetShownTournamentInHome(103);
  // The ended 112 leads, then comes 103, which was already shown, then 101. Event 109 is playable
  // too but would be the fourth.
  EXPECT_EQ(HomeIds(), (std::vector{112, 103, 101}));
}

TEST_F(TournamentRules, EachGoalScoresItsOwnWay) {
  std::vector events = {EventOf(11, REGULAR, MAX_STREAK), EventOf(12, REGULAR, DISCO_BALLS),
                        EventOf(13)};
  events[2].card_type = 2;
  events[2].icon = 3;
  Serve(events);
  WinLevel(12);
  WinLevel(12, 2);
  // Events 11 and 12 share a goal icon, so their gains from the last win are summed: 1 for the
  // streak and 12 disco balls.
  EXPECT_EQ(Events().LevelEndIcons(),
            (std::map<std::string, int>{{events[0].assets.GoalIcon, 13}}));
  // This 13 is an event's id, not the sum above.
  EXPECT_EQ(Events().GetUpdatedDiscoballsList(), std::vector{13});
  Events().UpdateTournamentsOnLevelFail(game_id::kConnectDots, 1);
  WinLevel(1);
  // The streak reaches 2, breaks at the failed level and restarts at 1, while the score keeps the
  // best. Event 12 adds up 12 + 12 + 1. Event 13 asks for card type 2 and so counts one win, yet
  // that same win also counted for the events with card type 1.
  EXPECT_EQ(Event(11).score, 2);
  EXPECT_EQ(Event(11).current_streak, 1);
  EXPECT_EQ(Event(12).score, 25);
  EXPECT_EQ(Event(13).score, 1);
}

TEST_F(TournamentRules, FansAndBattlesScoreThroughTheHub) {
  Hub().setCurrentScene(2);
  // Unlocked before the events arrive, since events with fans and battle goals are left out while
  // the friends zone is locked.
  Hub().OnFeatureUnlocked(FEATURES::FRIENDZONE);
  Serve({EventOf(11, REGULAR, FANS), EventOf(12, REGULAR, PVP_ROUND_WIN),
         EventOf(13, REGULAR, PVP_GAME_WIN)});
  Hub().InvokeClaimedFans(40);
  // Two wins make 2 rounds, but only the one passed with true also wins the game. The loss adds to
  // neither.
  Hub().InvokeRunningBattleEnded(7, false, BATTLE_RESULT::WIN, game_id::kConnectDots);
  Hub().InvokeRunningBattleEnded(7, true, BATTLE_RESULT::WIN, game_id::kConnectDots);
  Hub().InvokeRunningBattleEnded(7, true, BATTLE_RESULT::LOSE, game_id::kConnectDots);
  Settle();
  EXPECT_EQ(Event(11).score, 40);
  EXPECT_EQ(Event(12).score, 2);
  EXPECT_EQ(Event(13).score, 1);
  EXPECT_EQ(Events().GetUpdatedFansGoalList(), std::vector{11});
  // Reading the list empties it, so a change is reported once.
  EXPECT_TRUE(Events().GetUpdatedFansGoalList().empty());
}

TEST_F(TournamentRules, AnUnansweredUploadUndoesOnlyAnUnrankedScore) {
  std::vector events = {EventOf(11), EventOf(12)};
  events[1].rank = 5;
  Serve(events);
  // Going offline only after Serve lets the events arrive but leaves the win's upload unanswered.
  // Event 11 has no rank and falls back to 0; event 12, ranked 5, keeps its point and is the only
  // one reported.
  device.SetReachable(false);
  WinLevel();
  EXPECT_EQ(Event(11).score, 0);
  EXPECT_EQ(Event(12).score, 1);
  EXPECT_EQ(Events().GetUpdatedGoalList(), std::vector{12});
}

TEST_F(TournamentRules, TheOwnRowMovesUpWithTheDevicesScore) {
  TournamentDto event = EventOf(11);
  // With a score of 9 the own row, served third with 5, passes the row without a score but only
  // ties with the first. It ends at rank 2, which is index 1.
  event.players = {{{}, 1, 9, false}, {{}, 2, std::nullopt, false}, {{}, 3, 5, true}};
  Serve({event});
  Event(11).score = 9;
  // Called for its effect on the rows, because the score was set directly on the event.
  Events().GetCurrentTournaments();
  EXPECT_EQ(Event(11).rank, 2);
  EXPECT_EQ(Event(11).players[1].user.name, Hub().UserData().name);
}

TEST_F(TournamentRules, AChangeOfPlaceLeavesAMessage) {
  TournamentDto event = EventOf(11);
  event.rewards = {CashFor(1, 5), CashFor(2, 5), CashFor(3, 5)};
  // Three places pay. Moving from 5 to 2 enters them and from 3 to 4 leaves them; staying at 2 or
  // slipping to 3 changes nothing about being paid and leaves no message.
  for (const int rank : {5, 2, 2, 3, 4}) {
    event.rank = rank;
    Serve({event});
  }
  EXPECT_EQ(Events().TournamentMessagesService().UpdatedMessages(),
            (std::vector<TournamentMessage>{{11, TOURNAMENT_MESSAGE::TOP_PLACE},
                                            {11, TOURNAMENT_MESSAGE::NO_REWARD}}));
}

TEST_F(TournamentRules, PacksDiceAndTimedRewardsAreCredited) {
  const Userdata before = Hub().UserData();
  Events().AddRewardToUser({1, TOURNAMENT_REWARD_TYPE::PACK, PACK_TYPE::SILVER, 2});
  Events().AddRewardToUser({1, TOURNAMENT_REWARD_TYPE::DICE, 0, 7});
  Events().AddRewardToUser({1, TOURNAMENT_REWARD_TYPE::UNLIMITED_BOOSTER, 2, 30});
  EXPECT_EQ(Hub().UserData().cards, before.cards + 10);
  EXPECT_EQ(Hub().UserData().currentDiceAmount, before.currentDiceAmount + 7);
  // The booster was granted for 30 minutes, so one minute before the end it must still run, even
  // after a restart.
  Restart(29 * 60);
  EXPECT_TRUE(Hub().rewardTimersManager->IsBoosterUnlimited(2));
}

TEST_F(TournamentRules, APackIsFreeOnceAndIsNeverSoldWithoutAPrice) {
  std::vector events = {EventOf(11), EventOf(12)};
  events[0].card_pack = events[1].card_pack = 1;
  events[0].free_pack = true;
  events[0].pack_price = 300;
  Serve(events);
  const Userdata before = Hub().UserData();
  // Event 12 has a pack but is neither free nor priced, so no cards may be handed out.
  Events().PurchasePack(12);
  EXPECT_EQ(Hub().UserData().cards, before.cards);
  Events().PurchasePack(11);
  EXPECT_EQ(Hub().UserData().cash, before.cash);
  // The backend offers the free pack again, but it has been taken, so this time the 300 is
  // charged.
  Serve(events);
  Events().PurchasePack(11);
  EXPECT_EQ(Hub().UserData().cash, before.cash - 300);
}

TEST_F(TournamentRules, ALongLadderCarriesTheSurplusAndAShortOneIsCumulative) {
  Serve({Ladder(11, 5), Ladder(12, 3)});
  const int firstTarget = Events().GetRewardMaxProgress(11);
  // One win gives both ladders firstTarget + 1. After the claim the five-step ladder subtracts the
  // target and goes on from 1, while the three-step ladder keeps the full count.
  WinLevel(firstTarget + 1);
  Events().ClaimManiaReward(11);
  Events().ClaimManiaReward(12);
  Restart();
  EXPECT_EQ(Events().GetRewardCurrentProgress(11), 1);
  EXPECT_EQ(Events().GetRewardCurrentProgress(12), firstTarget + 1);
  // Step 2 has factor 2 against 1 for the first step, hence twice the target. For a ladder the
  // rank is the step reached.
  EXPECT_EQ(Events().GetRewardMaxProgress(11), 2 * firstTarget);
  EXPECT_EQ(Event(11).rank, 2);
}

TEST_F(TournamentRules, ATargetFromTheServerLiesBetweenOneAndTheLargestNumber) {
  TournamentDto ladder = Ladder(11, 3);
  ladder.rewards[0].factor = std::numeric_limits<int>::max();
  ladder.rewards[1].factor = std::numeric_limits<int>::min();
  ladder.rewards[2].factor = 0;
  const TournamentPtr event = Tournament::DtoToTournament(ladder, 4);
  // The largest factor must stop at the largest int instead of overflowing, and a negative or zero
  // factor is raised to 1.
  EXPECT_EQ(event->mania->TargetOf(1), std::numeric_limits<int>::max());
  EXPECT_EQ(event->mania->TargetOf(2), 1);
  EXPECT_EQ(event->mania->TargetOf(3), 1);
  // Index 2 holds step 3. Writing to the list bypasses the conversion, so TargetOf has to apply
  // the lower bound itself.
  event->mania->maxProgressList[2] = -5;
  EXPECT_EQ(event->mania->TargetOf(3), 1) << "a damaged stored ladder";
}

TEST_F(TournamentRules, ALadderWithoutFactorsIsNotClaimedWithoutPlay) {
  TournamentDto ladder = Ladder(11, 3);
  for (Reward& reward : ladder.rewards)
    reward.factor = 0;
  Serve({ladder});
  // A target of 0 would already be met by a progress of 0, and the reward could be claimed without
  // playing.
  EXPECT_LT(Events().GetRewardCurrentProgress(11), Events().GetRewardMaxProgress(11));
}

TEST_F(TournamentRules, AFinishedOrEmptyLadderPaysNothingMore) {
  Serve({Ladder(11, 2), Ladder(12, 0)});
  const int cash = Hub().UserData().cash;
  // Ladder 11 has two steps, worth 10 and 20, so its third claim pays nothing. Ladder 12 has no
  // step to pay for.
  for (int claims = 0; claims < 3; ++claims) {
    Events().ClaimManiaReward(11);
    Events().ClaimManiaReward(12);
  }
  Events().ClaimTournamentReward(11);
  EXPECT_EQ(Hub().UserData().cash, cash + 10 + 20);
  // The empty ladder's target must stay above its progress, or it would look ready to claim.
  EXPECT_GT(Events().GetRewardMaxProgress(12), Events().GetRewardCurrentProgress(12));
  Restart();
  EXPECT_EQ(HomeIds(), std::vector{12}) << "though the backend still lists both";
}

TEST_F(TournamentRules, TheLeagueMovesUpOnlyAfterAClaimedTopFinish) {
  struct Case {
    int board;
    std::optional<int> rank;
    bool claimed;
    int nextId;
  };
  auto& league = Get<VipTournamentManager>();
  // Weeks 21, 22 and 23 lie on boards 1, 2 and 3, so nextId shows the board reached. Rank 3 moves
  // up from board 2 but rank 4 does not, board 3 is the highest, and a missing rank stays put.
  // Without a claim the current week 10 remains.
  for (const Case& each : {Case{2, 3, true, 23},
                           {3, 1, true, 23},
                           {2, 4, true, 22},
                           {1, {}, true, 21},
                           {2, 1, false, 10}}) {
    const TournamentPtr current = Tournament::DtoToTournament(Week(10, each.board), 1);
    current->isNew = false;
    league.SetVipTournaments({current});
    // The league holds a pointer to this same week, so it sees a rank and status set after the
    // handover.
    current->rank = each.rank;
    current->status = each.claimed ? TOURNAMENT_STATUS::CLAIMED_GIFT : TOURNAMENT_STATUS::FINISHED;
    TournamentList weeks;
    // Week 20 is over and 24 is a second week on board 3, so neither may be picked.
    for (const TournamentDto& week :
         {Week(20, 3, -1), Week(21, 1), Week(22, 2), Week(23, 3), Week(24, 3)}) {
      weeks.push_back(Tournament::DtoToTournament(week, 1));
    }
    league.SetNextVipTournament(weeks);
    EXPECT_EQ(league.CurrentVip()->tournament_id, each.nextId);
  }
}

TEST_F(TournamentRules, ANewcomerJoinsTheFirstBoardsShortestWeekAndCanDoubleIt) {
  // Week 21 is the shortest but lies on board 2. Of the two on board 1, 23 with three days left
  // goes before 22 with six.
  Serve({Week(21, 2, 1), Week(22, 1, 6), Week(23, 1, 3)});
  EXPECT_EQ(Events().GetVipTournament()->tournament_id, 23);
  Events().SetTournamentRewardsMultiplier("X2_Rewards_VIP_1", true);
  EXPECT_EQ(RequestsTo("purchaseItem"), 1);
  // The doubling must be read back after a restart, not just held in memory.
  Restart();
  EXPECT_TRUE(Events().GetVipTournament()->rewardsMultiplier);
}

}  // namespace
}  // namespace mm
