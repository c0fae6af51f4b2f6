/*
 * Plays the daily challenge through the running game: the icon on the home opens the popup, the
 * popup starts, retries or pays out the challenge, and the home then shows the result. The fixture
 * brings each test to a free home with the feature reached. Tests that need a certain challenge
 * write it to the preferences and restart, while others start one by taps or through the manager.
 * Time is moved by waiting in the game or by sending the app away. The plain tests at the end
 * check texts, spacings and banner choices without a game.
 */
#include <gtest/gtest.h>

#include "engine/draw/picture_library.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/screen/home_header_manager.h"
#include "home/timers/count_down_timer.h"
#include "hosting/flow/level_views.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/home/active_daily_challenge_progression_view.h"
#include "meta/daily_challenge/home/daily_challenge_home_manager.h"
#include "meta/daily_challenge/home/daily_challenge_icon.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "meta/daily_challenge/views/daily_challenge_fail_object.h"
#include "meta/daily_challenge/views/daily_challenge_games_hud_view.h"
#include "meta/daily_challenge/views/dc_cards_container.h"
#include "meta/daily_challenge/widgets/sand_clock_view.h"
#include "tests/home/home_fixture.h"
#include "tests/support/double_tap.h"
#include "tools/drive/level_setups.h"

namespace mm {
namespace {

using namespace DAILY_CHALLENGE_STATUS;
namespace REWARD = DAILY_CHALLENGE_REWARD;

constexpr int kPastTheUnlock = 100;
// The reward of a stored challenge that names none. Its amount is what the claim test expects to
// be paid.
constexpr DailyChallengeReward kCash{.id = 1, .type = REWARD::CASH, .amount = 250};

// Offline, so that no promotion greets the player at each start.
class DailyChallengeScreens : public testing::Test {
 protected:
  void SetUp() override {
    StartOnHome(game);
    SkipAheadTo(game, kPastTheUnlock);
    Restart();
  }
  void Restart() {
    game.Restart();
    ASSERT_TRUE(UntilHomeIsFree(game));
  }
  // These helpers look their object up at each call, so a test can go on using them after a
  // Restart. A reference kept from before one should not be relied on.
  HomeManager& Home() { return *game.Find<HomeManager>(); }
  DataManager& Data() { return game.Get<DataManager>(); }
  bool IsLoaded(const std::string& scene) { return game.Stage().Scenes().IsLoaded(scene); }
  // Replaces today's challenge and starts again with it.
  void Store(DailyChallengeDto challenge) {
    // The challenge starts with the day but ends its full duration from now. Stored at 15:00 with
    // 600 seconds, it starts at 00:00 and ends at 15:10.
    const DateTime now = game.System().clock.Now();
    challenge.startDate = now.Date();
    challenge.endDate = now.AddSeconds(challenge.totalDuration);
    if (challenge.dailyReward.empty()) challenge.dailyReward = {kCash};
    // The challenge reaches the manager through its stored JSON, so the restart has to come after
    // the write.
    game.Prefs().SetString(DailyChallengeManager::kChallengeKey, ToJson(challenge));
    Restart();
  }
  DailyChallengeManager& Manager() { return *Data().dailyChallengeManager; }
  const DailyChallenge& Challenge() { return Manager().GetCurrentDailyChallenge(); }
  DailyChallengeIcon& Icon() { return *game.Find<DailyChallengeHomeManager>()->Icon(); }
  void OpenPopup() {
    game.Tap("DailyChallengeButton");
    game.Until("DailyChallengeScene");
  }
  // Gives -1 when there is no popup or it has no state yet, so that a comparison with a status
  // fails instead of reading through null.
  int PopupView() {
    const auto popup = game.Find<DailyChallengePopupManager>();
    return popup && popup->CurrentState() ? popup->CurrentState()->Status() : -1;
  }
  Harness game{{.platform = {.offline = true}}};

  // Returns five seconds into the next day: at 23:00 the app is away for 3600 + 5 seconds.
  void GoPastMidnight() {
    const DateTime now = game.System().clock.Now();
    game.Away(now.Date().AddDays(1) - now + 5);
  }
};

TEST_F(DailyChallengeScreens, TheIconOpensTheChallengeAndTheStartRunsItOnTheHome) {
  EXPECT_EQ(Icon().CurrentLook(), READY);
  OpenPopup();
  EXPECT_EQ(PopupView(), READY);
  game.Tap("StartChallenge");
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_FALSE(IsLoaded(DailyChallengePopupManager::kSceneName));
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  EXPECT_EQ(Icon().CurrentLook(), ONGOING);
  EXPECT_EQ(Icon().Progression().CardCount(), Challenge().GetTotalLevels());
  // The header does not follow the start at once: it keeps the animation without the challenge
  // until the next restart.
  EXPECT_EQ(game.Find<HomeHeaderManager>()->SelectedDiscoballAnim().Name(), "DiscoballTargetNoDc");
  Restart();
  EXPECT_EQ(game.Find<HomeHeaderManager>()->SelectedDiscoballAnim().Name(),
            "DiscoballTargetWithDc");
}

// The start's dark layer covers the whole home, its bottom bar too.
TEST_F(DailyChallengeScreens, TheStartDimsTheBottomBarWithTheRestOfTheHome) {
  OpenPopup();
  game.Tap("StartChallenge");
  const Node& start = game.Until("StartHourglass");
  // The greater sort key is drawn later, and so on top.
  EXPECT_GT(start.EffectiveSortKey(), game.Find<BottomBarManager>()->EffectiveSortKey());
}

// The running look and the deck's theme change half a second into the start: their pictures are
// asked for ahead, so that the frame that changes them does not wait for them.
TEST_F(DailyChallengeScreens, TheRunningLooksPicturesAreMadeBeforeItShows) {
  game.EnableDrawing();
  OpenPopup();
  game.Tap("StartChallenge");
  game.Until("StartHourglass");
  // Stays well inside the half second before the look changes. The assertion that the icon is
  // still READY shows that the change itself cannot have asked for the pictures.
  game.Wait(0.1f);
  ASSERT_EQ(Icon().CurrentLook(), READY);
  PictureLibrary& pictures = game.Application().Pictures();
  // Lets the pictures already asked for finish, so that an empty raster list means one not asked
  // for rather than one still being made.
  pictures.WaitForAll();
  for (const Sprite& ahead : {"deck_daily", "cards/card_glow_daily", "icons/gift"})
    EXPECT_FALSE(pictures.Require(ahead)->rasters.empty()) << ahead << " was not made ahead";
}

// The hand that introduces the icon stays until the popup it opens is closed, drawn under it.
TEST_F(DailyChallengeScreens, TheIntroducingHandStaysUnderThePopupItOpens) {
  Icon().StartOnboarding();
  const Node& hand = game.Until("Hand");
  game.Tap("DailyChallengeButton");
  const Node& popup = game.Until("DailyChallengeScene");
  EXPECT_TRUE(game.Sees("Hand"));
  EXPECT_LT(hand.EffectiveSortKey(), popup.EffectiveSortKey());
}

// The deadline passes while the app is away: on its return the home shows the times-up, then
// the fail view, from which a revive starts the challenge again under a new hourglass.
TEST_F(DailyChallengeScreens, ADeadlinePassedInTheBackgroundIsCaughtUpOnResume) {
  Manager().StartNewDailyChallenge();
  Restart();
  // The whole duration and five seconds more put the return after the deadline, however much time
  // had already been used.
  game.Away(Challenge().GetTotalDuration() + 5);
  EXPECT_EQ(Challenge().GetStatus(), FAIL);
  // The retry button belongs to the fail view, which follows the times-up, so the popup's state is
  // read only once the button is there.
  game.Until("RestartChallenge");
  EXPECT_EQ(PopupView(), FAIL);
  EXPECT_TRUE(Challenge().GetIsLostChallenge());

  // Read before the tap, as the retry costs 200.
  const int cash = Data().UserData().cash;
  game.Tap("RestartChallenge");
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  EXPECT_EQ(Data().UserData().cash, cash - 200);
  EXPECT_EQ(Icon().CurrentLook(), ONGOING);
  EXPECT_TRUE(Icon().Progression().SandClock().IsActiveInHierarchy()) << "the hourglass is back";
}

// Midnight passes while the popup shows a won day: the popup turns to the new day's challenge.
TEST_F(DailyChallengeScreens, AMidnightPassedWithThePopupOpenShowsTheNewChallenge) {
  Store({.status = WIN, .totalLevels = 3, .levelsWon = 3, .claimedReward = true});
  OpenPopup();
  EXPECT_EQ(PopupView(), WIN);
  // The number is copied before midnight, because Challenge() gives whichever challenge is current
  // when it is called.
  const int id = Challenge().GetChallengeID();
  GoPastMidnight();
  game.Wait(1);
  EXPECT_EQ(Challenge().GetChallengeID(), id + 1);
  EXPECT_EQ(PopupView(), READY);
  game.Tap("CloseButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Icon().CurrentLook(), READY);
}

// The first visit claims the reward and the second must find nothing to claim. The cash is
// compared with the same sum both times, so a second payment on reopening would show as 250 too
// much.
TEST_F(DailyChallengeScreens, AWinOpenedFromTheIconPaysItsRewardOnce) {
  Store({.status = WIN, .totalLevels = 4, .levelsWon = 4});
  const int cash = Data().UserData().cash;
  OpenPopup();
  game.Tap("ClaimDailyReward");
  game.Wait(4);
  EXPECT_EQ(Data().UserData().cash, cash + kCash.amount);
  game.Tap("CloseButton");
  EXPECT_TRUE(UntilHomeIsFree(game));
  OpenPopup();
  game.Wait(4);
  EXPECT_FALSE(game.Sees("ClaimDailyReward"));
  EXPECT_EQ(Data().UserData().cash, cash + kCash.amount);
}

// Counts and types that no art or row fits are left out, in every view that shows them.
TEST_F(DailyChallengeScreens, WhatNoArtFitsIsLeftOut) {
  // Starts from the current streak in its stored form, so that only the reward is replaced by one
  // of an unknown type and source.
  WeeklyStreakDto streak =
      DailyChallengeStreak::WeeklyStreakToDto(Manager().GetCurrentWeeklyStreak());
  streak.streakReward = {{.id = 9, .type = 99, .source = 77, .amount = 1, .isStreakReward = true}};
  // Needs no restart of its own: the first Store in the loop restarts the game after this write.
  game.Prefs().SetString(DailyChallengeManager::kStreakKey, ToJson(streak));
  for (const int status : {READY, ONGOING, FAIL}) {
    SCOPED_TRACE(status);
    // More levels are won than there are, and the reward has a type and source that nothing fits,
    // so each view meets both at once.
    Store({.status = status,
           .totalLevels = 9,
           .levelsWon = 12,
           .totalDuration = 600,
           .selectedGames = {8},
           .dailyReward = {{.id = 3, .type = 42, .source = 99, .amount = 1}}});
    if (status == ONGOING) game.Until("DailyChallengeCards");
    OpenPopup();
    game.Wait(3);
    EXPECT_FALSE(game.Sees("StreakBanner"));
  }
  // The loop ended with FAIL, so the panel is built for a lost challenge of nine levels.
  auto& panel = Home().Add<Node>();
  game.Get<LevelViews>().AddFailPanel(panel);
  game.Wait(1);
  const std::vector<DcCardsContainer*> rows = panel.FindAll<DcCardsContainer>();
  // The rows must be there for the next check to mean something, since none_of is true of an empty
  // list.
  EXPECT_EQ(rows.size(), 4u);
  EXPECT_TRUE(std::ranges::none_of(rows, [](const DcCardsContainer* row) {
    return row->IsActiveSelf();
  })) << "a row of nine";
}

TEST_F(DailyChallengeScreens, TheGamesTimerWarnsUnderAMinute) {
  auto& timer = Home().Make<CountDownTimer>();
  // Starts just above the limit: one tick leaves 60, which does not warn yet, and the next leaves
  // 59, which does. The extra 0.05 seconds carry the first wait safely past its tick.
  timer.StartTimer(61);
  auto& view = Home().Add<DailyChallengeGamesHudView>();
  view.SetDcData(timer, 540);
  EXPECT_FALSE(view.IsWarningStyleOn());
  game.Wait(1.05f);
  EXPECT_FALSE(view.IsWarningStyleOn()) << "60 seconds";
  game.Wait(1);
  EXPECT_TRUE(view.IsWarningStyleOn()) << "59 seconds";
  EXPECT_FALSE(game.Get<LevelViews>().AddToHud(Home())) << "no challenge runs";
}

// The countdown takes the time away without a tick; the timer shows it as soon as it is back.
TEST_F(DailyChallengeScreens, TheGamesTimerCatchesUpOnTheTimeAway) {
  auto& timer = Home().Make<CountDownTimer>();
  timer.StartTimer(200);
  auto& view = Home().Add<DailyChallengeGamesHudView>();
  view.SetDcData(timer, 540);
  // 200 - 150 leaves 50 seconds, already under the minute.
  game.Away(150);
  game.Wait(0.1f);
  EXPECT_TRUE(view.IsWarningStyleOn());
}

TEST_F(DailyChallengeScreens, TheHourglassDrainsWithTheTimeUsed) {
  auto& clock = Home().Add<SandClockView>();
  clock.SetTimeScale(135, 540);
  // The scale is the share of time left: 1 - 135 / 540 = 0.75.
  EXPECT_FLOAT_EQ(clock.TimeScale(), 0.75f);
  EXPECT_EQ(clock.RunningState(), SandClockView::kIdleState);
}

TEST(DailyChallengeTexts, CountsReadAsTheyShould) {
  EXPECT_EQ(DailyChallengeFailObject::LevelsToGoText(2), "2 more levels to go!");
  EXPECT_EQ(DailyChallengeFailObject::LevelsToGoText(1), "1 more level to go!");
  // Zero takes the singular, as one does.
  EXPECT_EQ(DailyChallengeFailObject::LevelsToGoText(0), "0 more level to go!");
  // The more cards there are, the closer they stand, down to no spacing at six.
  EXPECT_EQ(ActiveDailyChallengeProgressionView::CardSpacing(4), 45);
  EXPECT_EQ(ActiveDailyChallengeProgressionView::CardSpacing(5), 15);
  EXPECT_EQ(ActiveDailyChallengeProgressionView::CardSpacing(6), 0);
}

TEST(DailyChallengeBanners, EachRewardTypeHasItsBannerAndOthersNone) {
  const struct {
    int type, source;
    // The index of the banner, or nothing for a type that has none. For a CARD the source decides:
    // source 4 gives banner 1 and source 3 gives banner 3.
    std::optional<int> banner;
  } cases[] = {{REWARD::CASH, 0, 0},
               {REWARD::UNLIMITED_BOOSTER, 1, 0},
               {REWARD::UNLIMITED_CARDS, 0, 0},
               {REWARD::CARD, 4, 1},
               {REWARD::CARD, 3, 3},
               {REWARD::GIFT_BOX, 2, 2},
               {REWARD::PACK, 3, 3},
               {REWARD::CASH_MULTIPLIER, 0, 4},
               {0, 0, std::nullopt},
               {12, 0, std::nullopt}};
  for (const auto& each : cases) {
    EXPECT_EQ(DcPopupState::BannerIndexFor({.type = each.type, .source = each.source}), each.banner)
        << each.type << " from " << each.source;
  }
}

// Runs the fixture's game once for each gap between the two taps.
class QuickTapsOnTheChallenge : public DailyChallengeScreens,
                                public testing::WithParamInterface<TapGap> {};

// The start, and the paid retry after a lost challenge, each run the challenge once.
TEST_P(QuickTapsOnTheChallenge, StartItOnceAndChargeOnce) {
  OpenPopup();
  TapTwice(game, "StartChallenge", GetParam());
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  EXPECT_FALSE(IsLoaded(DailyChallengePopupManager::kSceneName));

  // Builds on the first half: the challenge just started runs out while the app is away, which
  // brings up the retry.
  game.Away(Challenge().GetTotalDuration() + 5);
  const int cash = Data().UserData().cash;
  TapTwice(game, "RestartChallenge", GetParam());
  EXPECT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(Challenge().GetStatus(), ONGOING);
  // Two charges would leave cash - 400.
  EXPECT_EQ(Data().UserData().cash, cash - 200);
  EXPECT_FALSE(IsLoaded(DailyChallengePopupManager::kSceneName));
}

INSTANTIATE_TEST_SUITE_P(Gaps, QuickTapsOnTheChallenge,
                         testing::Values(TapGap::OneFrame, TapGap::TwoFrames),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm
