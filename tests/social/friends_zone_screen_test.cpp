#include <gtest/gtest.h>

#include "cards/play_deck/home_play_manager.h"
#include "core/data/data_manager.h"
#include "engine/draw/draw_list.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/badge_with_flag.h"
#include "hosting/flow/platform_games.h"
#include "social/battles/battle_manager.h"
#include "social/battles/controls/battle_status_prefab.h"
#include "social/battles/controls/friend_challenge_button_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/controls/friend_gift_button_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/panels/challenge_panel_view.h"
#include "social/panels/friend_panel_view.h"
#include "social/panels/gift_panel_view.h"
#include "social/panels/request_panel_view.h"
#include "social/profile/base_profile.h"
#include "social/profile/non_friend_profile.h"
#include "social/queue/action_queue_manager.h"
#include "social/screen/friends_zone_popup_panel.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sections_manager.h"
#include "tests/support/battle_choice.h"
#include "tests/support/double_tap.h"
#include "tests/support/home_player.h"
#include "tools/drive/harness.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"
#include "tools/drive/level_setups.h"

namespace mm {
namespace {

// A player whose friends zone is open and introduced, on the friends tab, with the simulated
// players' first requests in the feed.
class FriendsZoneScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Prefs().SetInt("onboarding_state", 4);
    game.Start();
    game.Until("MainScene");
    SkipAheadTo(game, 160);
    game.Restart();
    game.Until("PlayDeck");
    Sync();
    CloseGreeting(game);
    game.Tap("FriendsTab");
    game.Wait(1);
  }

  DataManager& Hub() { return game.Get<DataManager>(); }
  FriendsZoneSectionsManager& Sections() {
    return game.Find<FriendsZoneScreenManager>()->Sections();
  }
  void Sync() { game.Wait(ActionQueueManager::QUEUE_INTERVAL + 1); }
  void BecomeFriends() {
    game.Tap("RequestsFeed/AcceptButton");
    game.Wait(2);
    Sync();
  }

  Harness game;
};

// The suggestions run far below the window: the rows out of its reach are neither drawn nor
// touched until a scroll brings them near.
TEST_F(FriendsZoneScreenTest, SuggestionsFarBelowTheWindowAreDrawnOnlyOnceScrolledNear) {
  Node* list = game.Stage().FindByName("SuggestionsList");
  ASSERT_NE(list, nullptr);
  ASSERT_GE(list->Children().size(), 6u);
  const auto drawn = [&](const Node& row) {
    DrawList items;
    items.Gather(game.Stage());
    return std::ranges::any_of(items.Items(),
                               [&](const DrawItem& item) { return item.node->IsInside(row); });
  };
  const Node& first = *list->Children().front();
  const Node& last = *list->Children().back();
  EXPECT_TRUE(drawn(first));
  EXPECT_FALSE(drawn(last));
  game.Drag({{0, -700}, {0, -400}, {0, -100}, {0, 200}, {0, 500}, {0, 800}});
  game.Wait(2);
  EXPECT_TRUE(drawn(last));
}

TEST_F(FriendsZoneScreenTest, AnAcceptedRequestTurnsIntoAFriendWhoseGiftCanBeCollected) {
  const size_t requests = Hub().friendsManager->requestsList().size();
  ASSERT_GT(requests, 0u);
  ASSERT_EQ(Sections().CurrentFriendRequestsList().size(), requests);

  BecomeFriends();
  EXPECT_EQ(Sections().CurrentFriendRequestsList().size(), requests - 1);
  ASSERT_EQ(Sections().CurrentFriendsList().size(), 1u);
  ASSERT_TRUE(game.WaitFor([&] { return !Sections().CurrentGiftsList().empty(); },
                           3 * ActionQueueManager::QUEUE_INTERVAL));

  Hub().UserData().cards = 0;
  game.Wait(1.5f);
  game.Tap("GiftsFeed/CollectButton");
  game.Wait(5);
  EXPECT_EQ(Hub().UserData().cards, 1);
  EXPECT_TRUE(Sections().CurrentGiftsList().empty());
}

TEST_F(FriendsZoneScreenTest, SendingAGiftUsesUpThatCardAndThatFriendForTheDay) {
  BecomeFriends();
  const long long cash = Hub().UserData().cash;
  game.Tap("FriendsList/GiftButton");
  game.Tap("GiftChoice2");
  game.Wait(2);
  GiftManager& gifts = *Hub().GiftManager;
  EXPECT_EQ(gifts.SendAblesGifts()[1].amount, 0);
  EXPECT_EQ(Hub().UserData().cash, cash + gifts.GiftRewardCashBack());
  const auto& panel = *Sections().CurrentFriendsList().at(0);
  EXPECT_FALSE(gifts.IsGiftAvailableForUserId(panel.SocialData().userId));
  EXPECT_EQ(panel.GiftButton().CurrentState(), GiftButtonState::Unavailable);
}

// Closing the choice of games without a game gives the panels back their taps.
TEST_F(FriendsZoneScreenTest, ClosingTheGameChoiceReleasesEveryPanel) {
  BecomeFriends();
  game.Tap("FriendsList/ChallengeButton");
  OfferedBattleGame(game);
  for (const auto& panel : Sections().CurrentFriendsList())
    EXPECT_TRUE(panel->IsNotInteractable);
  game.Tap("CloseButton");
  game.Wait(1);
  for (const auto& panel : Sections().CurrentFriendsList())
    EXPECT_FALSE(panel->IsNotInteractable);
  EXPECT_FALSE(Sections().IsChoosingGame());
  EXPECT_FALSE(game.Find<HomeManager>()->IsHomeInteractionLocked());
}

// A friend who is gone by the time the game is chosen gets no round, and the lock goes.
TEST_F(FriendsZoneScreenTest, ARoundThatCannotStartGivesEverythingBack) {
  BecomeFriends();
  FriendsZoneFriendPanelView& panel = *Sections().CurrentFriendsList().at(0);
  game.Tap("FriendsList/ChallengeButton");
  const std::string offered = OfferedBattleGame(game);
  FriendsManager& friends = *Hub().friendsManager;
  friends.RemoveFriend(panel.SocialData().userId);
  game.Tap(offered);
  game.Wait(3);
  EXPECT_FALSE(game.Find<MainSceneManager>()->IsPlayingMode());
  EXPECT_FALSE(game.Find<HomeManager>()->IsHomeInteractionLocked());
  EXPECT_FALSE(game.Sees("BattleStatusPrefab"));
  EXPECT_TRUE(Hub().battleManager->runningBattlesList().empty());
}

// A feed card whose friend has gone by the time it is pressed starts no round, and gives back the
// lock, the game mode and every panel's taps.
TEST_F(FriendsZoneScreenTest, AFeedChallengeThatCannotStartGivesEverythingBack) {
  BecomeFriends();
  const int friendId = Sections().CurrentFriendsList().at(0)->SocialData().userId;
  Hub().battleManager->UpdateBattleListOnResponse(
      {RunningBattleDto{.battleId = 5001,
                        .opponentId = friendId,
                        .opponentResult = BATTLE_RESULT::WIN,
                        .gameId = Hub().GetAvailableUserGames().at(0).game_id,
                        .battleLevel = 3,
                        .currentRound = 2,
                        .rewardAmount = 3}});
  Hub().InvokeFriendZoneUpdate({true, false, false});
  game.Wait(1.5f);
  ASSERT_EQ(Sections().CurrentChallengesList().size(), 1u);
  FriendsSystemDto answer;
  answer.FriendsList = std::vector<SocialUserDto>{};
  Hub().friendsManager->UpdateFriendsOnResponse(answer);

  game.Tap("ChallengesFeed/PlayChallengeButton");
  game.Wait(2);
  EXPECT_FALSE(game.Find<MainSceneManager>()->IsPlayingMode());
  EXPECT_FALSE(game.Find<HomeManager>()->IsHomeInteractionLocked());
  EXPECT_FALSE(game.Sees("BattleStatusPrefab"));
  EXPECT_TRUE(Hub().battleManager->runningBattlesList().empty());
  EXPECT_FALSE(Sections().CurrentChallengesList().at(0)->IsNotInteractable);
  for (const auto& panel : Sections().CurrentFriendsList())
    EXPECT_FALSE(panel->IsNotInteractable);
}

// A won battle's card pays its prize when its results are opened, once, and leaves the feed after
// the player has closed the results.
TEST_F(FriendsZoneScreenTest, AWonBattlesPrizeIsPaidOnceWhenItsResultsAreOpened) {
  BecomeFriends();
  constexpr int kPrize = 7;
  const int friendId = Sections().CurrentFriendsList().at(0)->SocialData().userId;
  Hub().battleManager->UpdateBattleListOnResponse(
      {RunningBattleDto{.battleId = 5002,
                        .opponentId = friendId,
                        .opponentResult = BATTLE_RESULT::LOSE,
                        .userResult = BATTLE_RESULT::WIN,
                        .gameId = Hub().GetAvailableUserGames().at(0).game_id,
                        .battleLevel = 3,
                        .currentRound = 2,
                        .rewardAmount = kPrize,
                        .isCompleted = true,
                        .isInitiator = true}});
  Hub().InvokeFriendZoneUpdate({true, false, false});
  game.Wait(1.5f);
  ASSERT_EQ(Sections().CurrentChallengesList().size(), 1u);
  const int balls = Hub().UserData().discoballs;

  game.Tap("ChallengesFeed/PlayChallengeButton");
  EXPECT_EQ(Hub().UserData().discoballs, balls + kPrize);
  EXPECT_TRUE(Hub().battleManager->battlesList().empty());
  game.Tap("BattleCollectButton", 6);
  game.Wait(2);
  EXPECT_FALSE(game.Sees("BattleStatusPrefab"));
  EXPECT_TRUE(Sections().CurrentChallengesList().empty());
  EXPECT_TRUE(game.WaitFor([&] { return !game.Find<HomeManager>()->IsHomeInteractionLocked(); }));
  Sync();
  EXPECT_EQ(Hub().UserData().discoballs, balls + kPrize);
}

// A turn that the server reports without a battle (a negative round) starts nothing.
TEST_F(FriendsZoneScreenTest, ATurnWithoutABattleStartsNothing) {
  BecomeFriends();
  SocialUserDto turn = Sections().CurrentFriendsList().at(0)->SocialData();
  turn.roundNumber = -1;
  FriendsSystemDto answer;
  answer.FriendsList = std::vector<SocialUserDto>{turn};
  Hub().friendsManager->UpdateFriendsOnResponse(answer);
  Hub().InvokeFriendZoneUpdate({false, true, false});
  game.Wait(1);
  const auto& button = Sections().CurrentFriendsList().at(0)->ChallengeButton();
  ASSERT_EQ(button.CurrentState(), ChallengeButtonState::MyTurn);

  game.Tap("FriendsList/ChallengeButton");
  game.Wait(2);
  EXPECT_FALSE(game.Find<MainSceneManager>()->IsPlayingMode());
  EXPECT_FALSE(game.Sees("BattleStatusPrefab"));
  EXPECT_FALSE(game.Find<HomeManager>()->IsHomeInteractionLocked());
  EXPECT_FALSE(button.IsNotInteractable());
}

TEST_F(FriendsZoneScreenTest, AGiftOfACardTypeThatDoesNotExistGetsNoPanel) {
  BecomeFriends();
  const int sender = Sections().CurrentFriendsList().at(0)->SocialData().userId;
  GiftSystemDto received;
  received.CurrentUserGifts = std::vector<CardGiftDto>{
      {.giftId = 9001, .userId = sender, .amount = 1, .type = static_cast<CARD_TYPE>(9)}};
  Hub().GiftManager->UpdateGiftsOnResponse(received);
  EXPECT_NO_THROW(Hub().InvokeFriendZoneUpdate({true, false, false}));
  for (const auto& gift : Sections().CurrentGiftsList())
    EXPECT_NE(gift->GiftData().giftId, 9001);
}

// The panel waits for the leaving ones, and looks again: a suggestion may have come meanwhile.
TEST_F(FriendsZoneScreenTest, NoSuggestionsShowsOnlyWhenNoneHasComeBack) {
  FriendsManager& friends = *Hub().friendsManager;
  const std::vector<SocialUser> suggested = friends.suggestionsList();
  ASSERT_FALSE(suggested.empty());
  for (const SocialUser& user : suggested)
    friends.RemoveFriendSuggestion(user.userId);
  Hub().InvokeFriendZoneUpdate({false, false, true});
  game.Wait(0.5f);
  FriendsSystemDto answer;
  answer.SuggestionList = std::vector<SocialUserDto>{suggested.front()};
  friends.UpdateFriendsOnResponse(answer);
  Hub().InvokeFriendZoneUpdate({false, false, true});
  game.Wait(FriendsZoneScreenManager::kNoSuggestionsDelayMs / 1000.f + 1);
  EXPECT_FALSE(game.Sees("NoSuggestions"));
  EXPECT_EQ(Sections().CurrentFriendsSuggestionsList().size(), 1u);
}

// A removed challenge's panel leaves the challenges list, whichever look it had.
// The button is redrawn from data that lists no battle with the friend while a chosen round waits
// to open: the round that was chosen still opens.
TEST_F(FriendsZoneScreenTest, ARedrawWhileARoundOpensKeepsTheChosenBattle) {
  BecomeFriends();
  const FriendsZoneFriendPanelView& panel = *Sections().CurrentFriendsList().at(0);
  SocialUser withoutBattle = panel.SocialData();
  withoutBattle.userId += 1000;
  game.Tap("FriendsList/ChallengeButton");
  game.Tap(OfferedBattleGame(game));
  game.Until("BattleStatusPrefab");
  panel.ChallengeButton().SetButtonData(withoutBattle);
  game.Until("GamesPort");
  ASSERT_TRUE(game.Get<PlatformGames>().RunningBattle);
  EXPECT_EQ(game.Get<PlatformGames>().RunningBattle->opponentId, panel.SocialData().userId);
}

// A challenge tapped while the deck's level opens would load a second level over the first.
TEST_F(FriendsZoneScreenTest, AChallengeTappedWhileALevelOpensStartsNothing) {
  BecomeFriends();
  FriendChallengeButtonManager& challenge =
      Sections().CurrentFriendsList().at(0)->ChallengeButton();
  game.Tap("HomeTab");
  game.Wait(1);
  game.Tap("PlayDeck");
  challenge.OnChallengeButtonClicked();
  WaitUntilLevelRuns(game);
  auto& host = game.Get<PlatformGames>();
  for (BattleGameCard* card : game.Stage().FindAll<BattleGameCard>())
    EXPECT_FALSE(card->IsActiveInHierarchy());
  EXPECT_FALSE(host.IsFriendChallenge);
  host.EndLevel(true, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  ASSERT_TRUE(game.WaitFor([&] { return !host.gamesPortManager; }, 30));
}

TEST_F(FriendsZoneScreenTest, ANewChallengeLeavesTheChallengesList) {
  BecomeFriends();
  game.Tap("FriendsList/ChallengeButton");
  game.Tap(OfferedBattleGame(game));
  game.Until("GamesPort");
  game.Wait(3);
  auto& host = game.Get<PlatformGames>();
  host.EndLevel(true, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  ASSERT_TRUE(game.WaitFor([&] { return !Sections().CurrentChallengesList().empty(); },
                           3 * ActionQueueManager::QUEUE_INTERVAL));
  FriendsZonePanelView& panel = *Sections().CurrentChallengesList().front();
  EXPECT_NO_THROW(Sections().OnPanelRemoveFromList(FriendsZonePanelType::NewChallenge, panel));
  EXPECT_TRUE(Sections().CurrentChallengesList().empty() ||
              &*Sections().CurrentChallengesList().front() != &panel);
}

// The home queue can run dry, and release the home, while a round opens: an update after the
// round before is still on its way. The tabs and the pager that the round takes must still come
// back when the home flow after the round releases the home.
TEST_F(FriendsZoneScreenTest, TheTabsComeBackAfterARoundWhoseLockTheQueueReleasedAsItOpened) {
  BecomeFriends();
  HomeManager& home = *game.Find<HomeManager>();
  game.Tap("FriendsList/ChallengeButton");
  game.Tap(OfferedBattleGame(game));
  ASSERT_TRUE(game.WaitFor([&] { return game.Sees("BattleStatusPrefab"); }));
  ASSERT_TRUE(home.IsHomeInteractionLocked());
  home.homeInteractorsManager->CheckQueueAndExecuteInteractorsRequests();
  game.Until("GamesPort");
  game.Wait(3);
  auto& host = game.Get<PlatformGames>();
  host.EndLevel(true, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  ASSERT_TRUE(game.WaitFor([&] {
    return !host.gamesPortManager && !game.Sees("BattleStatusPrefab") &&
           !home.IsHomeInteractionLocked();
  }));
  game.Wait(2);

  game.Tap("HomeTab");
  game.Wait(1);
  EXPECT_EQ(game.Find<MainSceneManager>()->bottomBarManager->CurrentScreenIndex(), MainTabs::Home);
}

// A second answer while the confirmation shrinks away, and a confirmation opened right after it has
// gone: the next one still shows its window, and not a bare dimmer over the whole screen.
TEST_F(FriendsZoneScreenTest, AnAnswerTappedTwiceLeavesTheNextConfirmationWhole) {
  constexpr float kNearlyShrunkSeconds = 0.15f;
  BecomeFriends();
  FriendsZonePopupPanel& popup = *game.Find<FriendsZonePopupPanel>();
  game.Tap("FriendsList/EraseButton");
  game.Wait(1);
  popup.OnNoClicked();
  game.Wait(kNearlyShrunkSeconds);
  popup.OnNoClicked();
  ASSERT_TRUE(game.WaitFor([&] { return !popup.IsActiveSelf(); }));
  game.Tap("FriendsList/EraseButton");
  game.Wait(1);

  game.Tap("EraseNo");
  EXPECT_TRUE(game.WaitFor([&] { return !popup.IsActiveSelf(); }));
}

// The question before a friend is removed covers the tabs too, so a player left with it open
// answers it, and No keeps the friend.
TEST_F(FriendsZoneScreenTest, AJourneyAnswersAnOpenQuestionAndKeepsTheFriend) {
  BecomeFriends();
  game.Tap("FriendsList/EraseButton");
  game.Wait(1);

  EXPECT_NO_THROW(PlayJourney(game, 1));
  EXPECT_EQ(Sections().CurrentFriendsList().size(), 1u);
}

TEST_F(FriendsZoneScreenTest, AnotherPlayersPictureIsFetchedOnlyFromTheWeb) {
  auto& badge = game.Stage().Add<BadgeWithFlag>();
  const size_t before = game.System().transport->History().size();
  for (const char* address : {"file:///etc/passwd", "../../prefs.db", "ftp://example.com/a.png"}) {
    badge.SetFriendProfilePic(true, address, UIBadge::kDefaultAvatar);
  }
  game.Wait(1);
  for (size_t index = before; index < game.System().transport->History().size(); ++index) {
    const std::string& url = game.System().transport->History()[index].url;
    EXPECT_TRUE(url.starts_with("http")) << url;
  }
}

// Names from the server are cut by letters, so that a letter of two bytes is never split.
TEST_F(FriendsZoneScreenTest, LongNamesAreCutByLetters) {
  const auto letters = [](size_t count) {
    std::string text;
    for (size_t index = 0; index < count; ++index)
      text += "\u00C5";
    return text;
  };
  const auto quoted = [](const std::string& text) { return '"' + text + '"'; };
  const SocialUser stranger(SocialUserDto{.userId = 990001, .name = letters(15)});
  MainSceneManager& main = *game.Find<MainSceneManager>();
  main.OpenProfile(stranger);
  game.Wait(1);
  EXPECT_TRUE(game.Sees(quoted(letters(BaseProfile::kLongestName))));
  EXPECT_FALSE(game.Sees(quoted(letters(15))));
  game.Tap("CloseButton");
  game.Wait(1);

  auto& round = main.FrontCanvasTransform().Add<BattleStatusPrefab>();
  auto battle = std::make_shared<RunningBattle>();
  battle->game = Hub().GetAvailableUserGames().at(0);
  round.SetScreenData(battle, stranger);
  game.Wait(1);
  EXPECT_TRUE(game.Sees(quoted(letters(BattleStatusPrefab::kLongestName))));
  EXPECT_FALSE(game.Sees(quoted(letters(BattleStatusPrefab::kLongestName + 1))));
  round.HideAndDestroy();
}

// The challenge events' intro bubble says its line with typographic quotes and goes with a tap.
TEST_F(FriendsZoneScreenTest, TheIntroBubbleGoesWithATap) {
  game.Find<MainSceneManager>()->bottomBarManager->ManuallyMoveToFriendsZone(true);
  game.Until("FriendsZoneIntro");
  game.Until("\"Win rounds in challenges to collect \u201CYour Move\u201D event rewards!\"");
  game.Tap("FriendsZoneIntro");
  game.Wait(0.5f);
  EXPECT_FALSE(game.Sees("FriendsZoneIntro"));
}

// Each pair of round results plays its ending; all but a won battle close by themselves 5300 ms
// later, and a won battle waits for its button, which comes 4000 ms into the ending.
TEST_F(FriendsZoneScreenTest, ARoundsResultsPlayTheirEndingAndCloseOnTime) {
  using enum BATTLE_RESULT;
  const struct {
    BATTLE_RESULT mine, theirs;
    const char* ending;
  } cases[] = {
      {WIN, NOT_PLAYED, "alone"}, {LOSE, LOSE, "draw"}, {LOSE, WIN, "lose"}, {WIN, LOSE, "win"}};
  MainSceneManager& main = *game.Find<MainSceneManager>();
  const Game played = Hub().GetAvailableUserGames().at(0);
  for (const auto& each : cases) {
    auto battle = std::make_shared<RunningBattle>();
    battle->game = played;
    battle->userResult = each.mine;
    battle->opponentResult = each.theirs;
    battle->currentRound = 3;
    battle->rewardAmount = 12;
    auto& round = main.FrontCanvasTransform().Add<BattleStatusPrefab>();
    bool finished = false;
    round.SetScreenData(battle, SocialUser());
    round.ResultsAnimationFinished.Subscribe(round, [&] { finished = true; });
    EXPECT_EQ(round.Ending(), each.ending);
    if (std::string(each.ending) == "win") {
      game.Wait(3.9f);
      EXPECT_FALSE(game.Sees("BattleCollectButton"));
      game.Wait(0.3f);
      // The winner's own texts: the round and the prize as it stands.
      EXPECT_TRUE(game.Sees("\"Round 3\""));
      EXPECT_TRUE(game.Sees("\"12\""));
      EXPECT_FALSE(game.Sees("\"+12\""));
      EXPECT_FALSE(game.Sees("\"Winner!\""));
      game.Wait(10);
      EXPECT_FALSE(finished);
      game.Tap("BattleCollectButton");
    } else {
      game.Wait(1);
      EXPECT_EQ(game.Sees("\"Winner!\""), std::string(each.ending) == "lose") << each.ending;
      game.Wait(4.1f);
      EXPECT_FALSE(finished) << each.ending;
    }
    game.Wait(0.5f);
    EXPECT_TRUE(finished) << each.ending;
    round.HideAndDestroy();
    game.Step();
  }
}

// A choice left open while a level opens behind it starts no round over that level, and gives
// back the lock and the buttons that it took.
TEST_F(FriendsZoneScreenTest, AGameChosenWhileALevelOpensStartsNoRound) {
  BecomeFriends();
  const FriendsZoneFriendPanelView& panel = *Sections().CurrentFriendsList().at(0);
  game.Tap("FriendsList/ChallengeButton");
  game.Tap(OfferedBattleGame(game));
  game.Find<HomePlayManager>()->ForceStartGame(8, 1);
  WaitUntilLevelRuns(game);
  game.Wait(3);
  EXPECT_EQ(LoadedGameScenes(game), 1);
  EXPECT_FALSE(game.Get<PlatformGames>().IsFriendChallenge);
  EXPECT_TRUE(Hub().battleManager->runningBattlesList().empty());
  EXPECT_TRUE(game.Stage().FindAll<ChooseGameForBattle>().empty());
  EXPECT_FALSE(Sections().IsChoosingGame());
  EXPECT_FALSE(panel.ChallengeButton().IsNotInteractable());

  auto& host = game.Get<PlatformGames>();
  host.EndLevel(true, 0, host.CurrentGameGldLevel, FailMode::OutOfMoves);
  game.Tap("ClaimRewards");
  EXPECT_TRUE(UntilHomeIsFree(game));
  game.Tap("FriendsTab");
  game.Tap("FriendsList/ChallengeButton");
  EXPECT_FALSE(OfferedBattleGame(game).empty());
}

// A card of the choice tapped twice, or the challenge button, starts one round of one game.
class QuickTapsOnTheGameChoice : public FriendsZoneScreenTest,
                                 public testing::WithParamInterface<TapGap> {};

TEST_P(QuickTapsOnTheGameChoice, StartOneRound) {
  BecomeFriends();
  TapTwice(game, "FriendsList/ChallengeButton", GetParam());
  const std::string offered = OfferedBattleGame(game);
  EXPECT_EQ(game.Stage().FindAll<ChooseGameForBattle>().size(), 1u);
  TapTwice(game, offered, GetParam());
  WaitUntilLevelRuns(game);
  game.Wait(3);
  EXPECT_EQ(LoadedGameScenes(game), 1);
  EXPECT_EQ(Hub().battleManager->runningBattlesList().size(), 1u);
  EXPECT_TRUE(game.Stage().FindAll<ChooseGameForBattle>().empty());
}

INSTANTIATE_TEST_SUITE_P(Gaps, QuickTapsOnTheGameChoice,
                         testing::Values(TapGap::OneFrame, TapGap::TwoFrames),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm
