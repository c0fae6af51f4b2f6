/*
 * Plays the home screen's events and promotions as a player would, by tapping named targets and
 * waiting for scenes, and checks what shows and what is recorded. Fixtures first bring the game to
 * a home where the feature is unlocked, or just before that. Many tests then hand a screen an
 * altered copy of a live event to reach a state that play would take long to reach. Where the live
 * record is needed again after play, it is looked up by id, since a refresh may have replaced it.
 */
#include <numeric>

#include "cards/progression/progression_manager.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "hosting/flow/wexa_main.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/events/home/promotion_container_manager.h"
#include "meta/events/home/tournament_container_manager.h"
#include "meta/events/leaderboard_screen/events_leaderboard.h"
#include "meta/events/leaderboard_screen/events_leaderboard_player.h"
#include "meta/events/leaderboard_screen/rank_place.h"
#include "meta/events/mania/milestone_event_manager.h"
#include "meta/events/mania/rewards_mania.h"
#include "meta/events/mania/roruzi_zeriz_grand_prize.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/teams/team_event_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "tests/home/home_fixture.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_setups.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr int kPastTheEventsUnlock = 60;

// A player who has just unlocked events, on a home that shows them.
class EventScreens : public HomeFixture {
 protected:
  // Skips ahead, restarts so that the home comes up with the new progress, and plays once more so
  // that the buttons show. A failed check here keeps the test's body from running.
  void SetUp() override {
    Start();
    SkipAheadTo(game, kPastTheEventsUnlock);
    game.Restart();
    ASSERT_TRUE(UntilHomeIsFree(game));
    PlayJourney(game, 1);
    ASSERT_TRUE(UntilHomeIsFree(game));
    ASSERT_FALSE(Buttons().empty());
  }

  TournamentManager& Events() { return *Data().tournamentInstance; }
  const std::vector<Ref<TournamentContainerManager>>& Buttons() {
    return Home().homeTournamentsManager->Buttons();
  }
  TournamentPtr OpenRewardManiaPast(std::optional<size_t> stepsReached = std::nullopt);
  TournamentContainerManager& ButtonOf(TOURNAMENT_TYPE type) {
    for (const Ref<TournamentContainerManager>& button : Buttons()) {
      // A button may be gone while its entry remains, so the reference is checked before its event
      // is read.
      if (button && button->TournamentData()->type == type) return *button;
    }
    ADD_FAILURE() << "no button of that type";
    // The failure is already recorded, but a reference must still be returned. This relies on
    // SetUp having found at least one button.
    return *Buttons().front();
  }
};

TEST_F(EventScreens, AWinScoresTheEventAndItsBoardShowsThePlayersPlace) {
  TournamentContainerManager& button = ButtonOf(TOURNAMENT_TYPE::REGULAR);
  // The id is kept rather than the record, so that the event can be found again after the level.
  const int id = button.TournamentId();
  game.Tap("EventButton");
  game.Until("IntroPoster");
  // Tapping the poster leads into the event's level, and the win there is what scores it. From
  // then on the intro is off, so the next tap on the button opens the leaderboard instead.
  game.Tap("IntroPoster");
  PlayJourney(game, 1);
  ASSERT_TRUE(UntilHomeIsFree(game));

  const TournamentPtr event = Events().GetTournamentById(id);
  ASSERT_TRUE(event->score && *event->score > 0);
  ASSERT_TRUE(event->rank && *event->rank >= 1);
  EXPECT_FALSE(event->showIntro);
  game.Tap("EventButton");
  game.Until("LeaderboardRow");
  EXPECT_TRUE(IsLoaded("EventsSceneLeaderboard"));
  EXPECT_TRUE(Home().IsHomePopupsOpen);
  game.Tap("EventContinue");
  ASSERT_TRUE(UntilHomeIsFree(game));
  EXPECT_FALSE(IsLoaded("EventsSceneLeaderboard"));
}

TEST_F(EventScreens, ATapThatTheBusyQueueDropsLeavesTheHomeFree) {
  TournamentContainerManager& button = ButtonOf(TOURNAMENT_TYPE::REGULAR);
  // With the intro done, the tap leads to the info screen; otherwise the intro would come first.
  Events().SetIntroComplete(*button.TournamentData());
  // Set by hand to stand for a home that is busy with something else.
  Queue().isProccessing = true;
  button.OnButtonPressed();
  game.Wait(1);
  // A dropped tap must not leave this set, or the home would count as covered by a popup that
  // never opened.
  EXPECT_FALSE(Home().IsHomePopupsOpen);
  EXPECT_FALSE(IsLoaded("EventsInfoScene"));

  Queue().isProccessing = false;
  button.OnButtonPressed();
  game.Wait(1);
  EXPECT_TRUE(Home().IsHomePopupsOpen);
  EXPECT_TRUE(IsLoaded("EventsInfoScene"));
}

TEST_F(EventScreens, AnEndedEventShowsItsClaimOnlyWhileItsPrizeIsPaid) {
  const TournamentPtr running = ButtonOf(TOURNAMENT_TYPE::REGULAR).TournamentData();
  // Makes an ended copy, so that the live event on the home stays as it is. The own player stands
  // alone at place 1, for which the event has a prize unless its rewards are taken out.
  const auto ended = [&running](int status, bool withPrizes) {
    const TournamentPtr copy = Tournament::CopyOf(*running);
    copy->duration_left = 0;
    copy->status = status;
    copy->players = {PlayerRank(SocialUser(), 1, true)};
    if (!withPrizes) copy->rewards.clear();
    return copy;
  };
  // A claim needs both the final status and a prize. An event that ended offline still waits for
  // the network, so it offers Close even though its prizes are there.
  const struct {
    TournamentPtr event;
    bool claims;
  } cases[] = {{ended(TOURNAMENT_STATUS::FINISHED, true), true},
               {ended(TOURNAMENT_STATUS::FINISHED, false), false},
               {ended(TOURNAMENT_STATUS::OFFLINE_FINISHED, true), false}};
  for (const auto& each : cases) {
    game.Stage().Scenes().Load("EventsSceneLeaderboard");
    game.Wait(0.5f);
    game.Find<EventsLeaderboard>()->SetEventData(each.event);
    game.Wait(1);
    EXPECT_TRUE(game.Sees("\"Event over!\""));
    EXPECT_EQ(game.Sees("ClaimButton"), each.claims) << each.event->status;
    EXPECT_EQ(game.Sees("CloseButton"), !each.claims) << each.event->status;
    // Unloaded after each case, so that Find gets the next case's own screen and no button is left
    // over from this one.
    game.Stage().Scenes().Unload("EventsSceneLeaderboard");
    game.Wait(0.5f);
  }
}

// The copies of the own row stand outside the list; which of them shows, by the list's edges.
std::string ShownCopies(EventsLeaderboard& board, const Node& list) {
  std::string shown;
  for (EventsLeaderboardPlayer* row : board.Root().FindAll<EventsLeaderboardPlayer>()) {
    if (row->IsInside(list) || !row->IsActiveInHierarchy()) continue;
    shown += row->GlobalBounds().Center().y > list.GlobalBounds().Center().y ? "upper" : "bottom";
  }
  return shown.empty() ? "none" : shown;
}

TEST_F(EventScreens, TheOwnRowsCopyShowsAtTheEdgePastWhichTheRowHasScrolled) {
  const TournamentPtr event =
      Tournament::CopyOf(*ButtonOf(TOURNAMENT_TYPE::REGULAR).TournamentData());
  // Place 12 of 30 lies below the first screenful and above the last, so the row can be scrolled
  // out of view either way.
  constexpr int kOwnPlace = 12;
  event->players.clear();
  for (int place = 1; place <= 30; ++place)
    event->players.emplace_back(SocialUser(), place, place == kOwnPlace);
  game.Stage().Scenes().Load("EventsSceneLeaderboard");
  game.Wait(0.5f);
  EventsLeaderboard& board = *game.Find<EventsLeaderboard>();
  board.SetEventData(event);
  game.Wait(1.5f);
  auto& list = static_cast<ScrollView&>(*board.Root().FindByName("EventRows"));
  EXPECT_EQ(ShownCopies(board, list), "bottom");

  const float ownRowTop = (kOwnPlace - 1) * EventsLeaderboardPlayer::LEADERBOARD_PLAYER_HEIGHT;
  // Eleven rows stand above the own one. Taking off half the list's height puts the row's top at
  // the middle of the view, where no copy is needed.
  list.SetOffset(ownRowTop - list.Size().y / 2);
  game.Wait(0.1f);
  EXPECT_EQ(ShownCopies(board, list), "none");
  list.SetOffset(list.MaxOffset());
  game.Wait(0.1f);
  EXPECT_EQ(ShownCopies(board, list), "upper");
  // From one end to the other in a frame, either way: the copy of the zone just entered stays.
  list.SetOffset(0);
  game.Wait(0.1f);
  EXPECT_EQ(ShownCopies(board, list), "bottom");
  list.SetOffset(list.MaxOffset());
  game.Wait(0.1f);
  EXPECT_EQ(ShownCopies(board, list), "upper");
}

TEST_F(EventScreens, NoClaimIsDueWithoutAPrizeForThePlaceOrTheStep) {
  const TournamentPtr mania =
      Tournament::CopyOf(*ButtonOf(TOURNAMENT_TYPE::MANIA).TournamentData());
  // Enough progress for the current step, so that the checks below turn on the prize alone.
  mania->mania->currentProgress = 1000000;
  EXPECT_TRUE(IsManiaClaimDue(mania.get()));
  // Steps count from 1, so one more than the number of rewards is the first step without a prize.
  mania->mania->maniaId = static_cast<int>(mania->rewards.size()) + 1;
  EXPECT_FALSE(IsManiaClaimDue(mania.get()));
  mania->rewards.clear();
  // With no rewards and no targets even step 1 has nothing to look up, and the check must say so
  // rather than read past the lists.
  mania->mania->maxProgressList.clear();
  mania->mania->maniaId = 1;
  EXPECT_FALSE(IsManiaClaimDue(mania.get()));
  EXPECT_FALSE(IsManiaClaimDue(nullptr));

  const TournamentPtr regular =
      Tournament::CopyOf(*ButtonOf(TOURNAMENT_TYPE::REGULAR).TournamentData());
  auto& panel = game.Stage().Add<ClaimEventReward>();
  // Places count from 1 as well: 0 has no prize, and place 1 has one only while the event has
  // rewards.
  EXPECT_FALSE(panel.SetData(regular, 0));
  EXPECT_TRUE(panel.SetData(regular, 1));
  regular->rewards.clear();
  EXPECT_FALSE(panel.SetData(regular, 1));
}

TEST_F(EventScreens, AnOnboardingTapOnAnEventWithoutAnIntroEndsTheOnboarding) {
  TournamentContainerManager& button = ButtonOf(TOURNAMENT_TYPE::REGULAR);
  // Without an intro there is no poster to finish the onboarding, so the tap itself has to
  // complete it and take the hand away.
  Events().SetIntroComplete(*button.TournamentData());
  button.AdjustForOnboarding();
  game.Wait(1.5f);
  button.OnButtonPressed();
  game.Wait(1);
  EXPECT_TRUE(Data().progressionManager->IsOnBoardingComplete(FEATURES::TOURNAMENTS));
  EXPECT_FALSE(game.Sees("Hand"));
}

TEST_F(EventScreens, ATeamThatTheBackendDoesNotTakeLeavesThePickerToChooseAgain) {
  const TournamentPtr unknown =
      Tournament::CopyOf(*ButtonOf(TOURNAMENT_TYPE::TEAMS).TournamentData());
  // An id that the backend does not have, so the choice of a team is refused. The choice is
  // cleared as well, since the picker shows only while no team is chosen.
  unknown->tournament_id = 999999;
  unknown->teams->selectedTeam.reset();
  game.Stage().Scenes().Load("TeamEventScene");
  game.Wait(0.5f);
  game.Find<TeamEventManager>()->SetTeamEventData(unknown);
  game.Tap("PickTeam0");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("PickTeam0"));
  EXPECT_FALSE(game.Sees("TeamEventPoster"));
  game.Tap("PickTeam0");
}

TEST_F(EventScreens, TheMembersBoardShowsTheEventsPackOfferOnlyWhileTheEventIsActive) {
  const TournamentPtr running = ButtonOf(TOURNAMENT_TYPE::TEAMS).TournamentData();
  // A copy that already has its team, so the screen goes past the picker and the members' board
  // can be opened.
  const auto offering = [&running](std::optional<int> cardPack, bool free, int status) {
    const TournamentPtr copy = Tournament::CopyOf(*running);
    copy->teams->selectedTeam = 0;
    copy->card_pack = cardPack;
    copy->pack_price = 1500;
    copy->free_pack = free;
    copy->status = status;
    return copy;
  };
  // A null price means that no offer may show. A free pack reads "Get" in place of its price, and
  // an event without a pack or one that has finished offers nothing.
  const struct {
    TournamentPtr event;
    const char* price;
  } cases[] = {{offering(2, false, TOURNAMENT_STATUS::ACTIVE), "\"1,500\""},
               {offering(2, true, TOURNAMENT_STATUS::ACTIVE), "\"Get\""},
               {offering(std::nullopt, false, TOURNAMENT_STATUS::ACTIVE), nullptr},
               {offering(2, false, TOURNAMENT_STATUS::FINISHED), nullptr}};
  game.Stage().Scenes().Load("TeamEventScene");
  game.Wait(0.5f);
  // The scene stays loaded throughout, so the last two cases also check that the offer shown
  // before them is taken away.
  for (const auto& each : cases) {
    game.Find<TeamEventManager>()->SetTeamEventData(each.event);
    game.Find<TeamEventManager>()->OpenTeamLeaderboard(0);
    game.Wait(1);
    EXPECT_EQ(game.Sees("TeamPackOffer"), each.price != nullptr) << each.event->status;
    if (each.price) EXPECT_TRUE(game.Sees(each.price));
  }
  EXPECT_FALSE(game.Sees("GetPack"));
}

TEST_F(EventScreens, TheManiaLadderEndsInItsGrandPrize) {
  game.Stage().Scenes().Load("RewardsManiaPopupScene");
  game.Wait(1);
  const Ref<RoruziZerizGrandPrize> prize = game.Find<RoruziZerizGrandPrize>();
  ASSERT_TRUE(prize);
  const TournamentPtr mania = ButtonOf(TOURNAMENT_TYPE::MANIA).TournamentData();
  EXPECT_EQ(prize->IndexInParent(), 0);
  // The prize stands in for the last step and is one of the ladder's children, so these are as
  // many as the rewards, not one more.
  EXPECT_EQ(prize->Parent()->Children().size(), mania->rewards.size());
}

// A step shows its number and one line, a name or a time, level with the middle of the step; on
// the current step that line sits over the progress bar.
TEST_F(EventScreens, EachManiaStepShowsOneLineInItsMiddle) {
  game.Stage().Scenes().Load("RewardsManiaPopupScene");
  game.Wait(1);
  const std::vector<ManiaReward*> steps = game.Stage().FindAll<ManiaReward>();
  ASSERT_FALSE(steps.empty());
  int timed = 0;
  for (ManiaReward* step : steps) {
    std::vector<const Text*> shown;
    bool hasBar = false;
    for (const Text* text : step->FindAll<Text>()) {
      if (!text->IsActiveInHierarchy() || text->GetText().empty()) continue;
      // A slash marks the text of the progress bar, such as "3/10". It is set aside, as it is
      // neither the step's number nor its line.
      if (text->GetText().find('/') != std::string::npos) {
        hasBar = true;
      } else {
        shown.push_back(text);
      }
    }
    ASSERT_EQ(shown.size(), 2u) << "its number and one line";
    // The number comes before the line among a step's texts, so the last one found is the line.
    const Text& line = *shown.back();
    // A time ends in "m". Counting these makes sure that at least one timed step was among those
    // checked.
    timed += line.GetText().ends_with('m');
    const float middle = step->GlobalBounds().Center().y;
    if (hasBar) {
      EXPECT_GT(line.GlobalBounds().Center().y, middle) << line.GetText();
    } else {
      EXPECT_NEAR(line.GlobalBounds().Center().y, middle, 1) << line.GetText();
    }
  }
  EXPECT_GT(timed, 0);
}

// Opens the Reward Mania with a progress that covers its first `stepsReached` steps, all of them
// when none are given; its record.
TournamentPtr EventScreens::OpenRewardManiaPast(std::optional<size_t> stepsReached) {
  TournamentContainerManager* rewardMania = nullptr;
  for (const Ref<TournamentContainerManager>& button : Buttons()) {
    if (button && button->TournamentData()->name == "Reward Mania") rewardMania = button.Get();
  }
  // Thrown rather than asserted, because a fatal assertion can only be used in a function that
  // returns nothing.
  if (!rewardMania) throw DriveError("no Reward Mania on the home");
  const TournamentPtr record = rewardMania->TournamentData();
  // This is the live record, not a copy, so the home and the screen see the changes below.
  Tournament& event = *record;
  const std::vector<int>& targets = event.mania->maxProgressList;
  event.score = 1;
  event.showIntro = false;
  // Progress is the sum of the targets passed: with targets 10, 20 and 30, two steps need 10 + 20
  // = 30. `stepsReached` must not exceed the number of targets, or the sum would run past the
  // list.
  event.mania->currentProgress =
      std::accumulate(targets.begin(), targets.begin() + stepsReached.value_or(targets.size()), 0);
  rewardMania->OnButtonPressed();
  game.Until("ClaimButton");
  return record;
}

// A progress that covers every step is claimed step by step in one visit, through the screen's one
// Claim, which comes back for each.
TEST_F(EventScreens, AProgressPastEveryStepIsClaimedStepByStepUpToTheGrandPrize) {
  const TournamentPtr opened = OpenRewardManiaPast();
  // The test taps no Claim itself: the journey takes each one as it comes back.
  PlayJourney(game, 0);
  const TournamentPtr climbed = Events().GetRoruziZerizTournament(opened->tournament_id);
  ASSERT_TRUE(climbed);
  EXPECT_EQ(climbed->status, TOURNAMENT_STATUS::FINISHED);
  // After the grand prize the step stays at the last one, equal to the number of rewards, and does
  // not move one past it.
  EXPECT_EQ(climbed->mania->maniaId, std::ssize(climbed->rewards));
}

// The server's answer replaces the event's record while a claimed reward flies: the screen goes on
// with the new one, and pays no step that the progress has not reached.
TEST_F(EventScreens, AManiaClaimedThroughARefreshStopsWhereItsProgressDoes) {
  constexpr int kStepsReached = 2;
  const TournamentPtr opened = OpenRewardManiaPast(kStepsReached);
  Events().GetUpdatedLiveOps();
  // Gives the answer time to arrive while the first claim is still open. The check below makes
  // sure that the record really changed, without which the test would pass for the wrong reason.
  game.Wait(1);
  const int id = opened->tournament_id;
  ASSERT_NE(Events().GetRoruziZerizTournament(id), opened) << "the record was not replaced";
  PlayJourney(game, 0);
  const TournamentPtr climbed = Events().GetRoruziZerizTournament(id);
  ASSERT_TRUE(climbed);
  EXPECT_EQ(climbed->status, TOURNAMENT_STATUS::ACTIVE);
  // Two steps are paid and the third is the current one, so the event is still active.
  EXPECT_EQ(climbed->mania->maniaId, kStepsReached + 1);
}

TEST(EventRows, PlacesNamesAndOrdinals) {
  // The edges of each rule: places below 1 get no trophy, 11 and 13 take "th" although 1 and 3 do
  // not, and 21 is back to "st". The size drops at three digits and again at five, so 100 and 9999
  // share one size.
  const struct {
    int rank;
    bool trophy;
    float size;
    const char* ordinal;
  } cases[] = {{-1, false, 60, "th"},   {0, false, 60, "th"},   {1, true, 60, "st"},
               {3, true, 60, "rd"},     {11, false, 60, "th"},  {13, false, 60, "th"},
               {21, false, 60, "st"},   {100, false, 45, "th"}, {9999, false, 45, "th"},
               {10000, false, 38, "th"}};
  for (const auto& each : cases) {
    EXPECT_EQ(RankPlace::HasTrophy(each.rank), each.trophy) << each.rank;
    EXPECT_EQ(RankPlace::FontSize(each.rank, 60), each.size) << each.rank;
    EXPECT_EQ(WexaMain::GetSuffixStringByRank(each.rank), each.ordinal) << each.rank;
  }
  // Names are cut to 12 characters, not bytes, and markup in a name counts as plain text:
  // "<color=#f00>" is exactly 12 long.
  EXPECT_EQ(RowName("<color=#f00>Mallory_the_great"), "<color=#f00>");
  EXPECT_EQ(RowName("Ünïcødé Ñame Long"), "Ünïcødé Ñame");
}

TEST(TeamIds, IndexOnlyTheTeamsThatExist) {
  Tournament event;
  event.teams =
      Teams{.selectedTeam = 1, .allTeams = {TeamObject{.teamId = 0}, TeamObject{.teamId = 1}}};
  // Compares addresses, so the result has to point into the event's own list and not to a copy.
  EXPECT_EQ(TeamOf(event, 1), &event.teams->allTeams[1]);
  // One id below the list, one just past its end and none at all.
  for (const std::optional<int> id : {std::optional(-1), std::optional(2), std::optional<int>()}) {
    EXPECT_EQ(TeamOf(event, id), nullptr);
  }
  event.teams.reset();
  EXPECT_EQ(TeamOf(event, 0), nullptr);
}

class PromotionsColumn : public HomeFixture {};

TEST_F(PromotionsColumn, UnlockingDuringARunJoinsTheQueueAndFollowsTheList) {
  Start();
  HomePromotionsManager& column = *Home().homePromotionsManager;
  PromotionManager& promotions = *Data().promotionInstance;
  ASSERT_FALSE(Data().IsPromotionsUnlocked());
  EXPECT_FALSE(Queue().IsRegistered(column));

  // One level past the unlock, so that the journey that follows ends on a home with promotions
  // open.
  SkipAheadTo(game, Data().GetPromotionsUnlockLevel() + 1);
  PlayJourney(game, 1);
  ASSERT_TRUE(UntilHomeIsFree(game));
  EXPECT_TRUE(Queue().IsRegistered(column));
  EXPECT_EQ(column.Priority(), HomeInteractorComponent::PROMOTIONS_PRIORITY);
  // Joining the queue is not enough: the column must also listen for the list, or later changes
  // would not reach it.
  EXPECT_TRUE(promotions.HandlePromotionsReady.HasSubscribers());
  EXPECT_TRUE(promotions.HandlePromotionsChange.HasSubscribers());
}

// The promotion that greets a run takes the home's turn, sells the promotion chosen for it, and
// gives the home back when the player closes it.
TEST_F(PromotionsColumn, TheGreetingOfARunSellsItsPromotionAndFreesTheHomeWhenClosed) {
  // Set before the start, so that promotions are open without playing up to their level.
  game.Prefs().SetInt("is_promotions_unlock", 1);
  Start();
  game.Restart();
  ASSERT_TRUE(game.WaitFor(
      [this] { return IsLoaded("PiggyPromotionScene") || IsLoaded("PromotionScene"); }));
  // The loaded scene tells only whether the offer is a banked one, so this gives the first
  // promotion of that kind, or null when neither scene is open.
  const auto shown = [this]() -> PromotionPtr {
    for (const PromotionPtr& promotion : game.Get<PromotionManager>().GetPromotions()) {
      if (IsLoaded(promotion->IsBanked() ? "PiggyPromotionScene" : "PromotionScene")) {
        return promotion;
      }
    }
    return nullptr;
  };
  const PromotionPtr greeting = shown();
  ASSERT_TRUE(greeting);
  const std::string buy = greeting->IsBanked() ? "BuyPiggyBank" : "BuyPromotion";
  // Looks for the price within the buy button, which ties the screen to the promotion found above
  // and not merely to its kind.
  game.Until(buy + "/\"" + greeting->storeItem->price + "\"");
  EXPECT_FALSE(IsHomeFree(game));

  CloseGreeting(game);
  EXPECT_TRUE(UntilHomeIsFree(game));
}

// A promotion's icon opens its offer through the home's queue, which drops the tap while it is
// busy, as the events' buttons do.
TEST_F(PromotionsColumn, AnIconTapThatTheBusyQueueDropsLeavesTheHomeFree) {
  game.Prefs().SetInt("is_promotions_unlock", 1);
  Start();
  game.Restart();
  // The greeting holds the home's turn, so it has to be closed before an icon's tap can be tried.
  CloseGreeting(game);
  ASSERT_TRUE(UntilHomeIsFree(game));
  const std::vector<PromotionContainerManager*> icons =
      game.Stage().FindAll<PromotionContainerManager>();
  ASSERT_FALSE(icons.empty());
  // Which scene opens depends on whether the first icon's promotion is banked, so either one
  // counts.
  const auto isOfferOpen = [this] {
    return IsLoaded("PiggyPromotionScene") || IsLoaded("PromotionScene");
  };

  Queue().isProccessing = true;
  icons.front()->OpenPopup();
  game.Wait(1);
  EXPECT_FALSE(Home().IsHomePopupsOpen);
  EXPECT_FALSE(isOfferOpen());

  Queue().isProccessing = false;
  icons.front()->OpenPopup();
  game.Wait(1);
  EXPECT_TRUE(Home().IsHomePopupsOpen);
  EXPECT_TRUE(isOfferOpen());
}

}  // namespace
}  // namespace mm
