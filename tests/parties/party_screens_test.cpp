/*
 * Plays the parties' screens as a player would: tests tap nodes by name, wait for others to
 * appear, and compare what is shown with the stored user data. The scenery tests measure where
 * props stand at several window sizes, and others compare live, still and miniature views of a
 * party. Most of the remaining tests follow one flow, such as choosing a variant, finishing a
 * party or inviting guests, to the point where the home is free again. That last wait matters,
 * since a popup or choice that keeps its hold on the home would block the player. Several tests
 * store the tour's state first, because it decides which steps the screens show.
 */
#include <fmt/format.h>

#include "core/content/asset_downloader.h"
#include "engine/draw/image.h"
#include "engine/draw/picture_library.h"
#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "engine/ui/scroll_view.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "meta/parties/badges/fans_rank_panel.h"
#include "meta/parties/chat/ui_text_type_writer.h"
#include "meta/parties/fans_screen/fans_header.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_prop_view.h"
#include "meta/parties/view/party_task_view.h"
#include "platform/files.h"
#include "tests/support/party_game.h"

namespace mm {
namespace {

// The order, in party 1, of the task whose looks these tests choose from: Variant0 is free,
// Variant1 costs cash and Variant2 is paid for with an ad.
constexpr int kLoungersTask = 2;
// Beyond this share of the half width, a prop stands at the screen's side.
constexpr float kSideOfScreen = 0.95f;

class PartyScreensTest : public testing::Test {
 protected:
  void ReplaceFile(const std::string& path, const std::string& text) {
    game.System().assets.Mount("replacement", {{path, text}});
  }

  // Leaves the loungers' dear variant chosen with no cash, and the shop that it opens on screen.
  void ChooseADearVariantWithoutCash() {
    game.Hub().setCash(0);
    game.BuyTask(kLoungersTask);
    game.Until("ConfirmButton");
    game.Wait(1);
    game.Tap("Variant1");
    game.Tap("ConfirmButton");
    game.Until("ShopPopupScene");
    game.Wait(1);
  }

  // Builds the loungers with their default variant, which is always free, and waits for the home.
  void ChooseTheFreeVariant() {
    game.Tap("Variant0");
    game.Tap("ConfirmButton");
    // A failed ASSERT leaves only this helper, not the test that called it, so the calling test
    // still runs on.
    ASSERT_TRUE(UntilHomeIsFree(game));
    EXPECT_EQ(game.Rules().GetTaskConfigById(1, kLoungersTask), 0);
  }

  PartyGame game;
};

// The window size comes from the parameter, so the game is already built at that size when a test
// body begins.
struct PartySceneryTest : testing::TestWithParam<Vec2i> {
  PartyGame game{{.windowSize = GetParam()}};
};

// Every look of every task, shown in turn, as a prop makes its pictures only when it shows.
TEST_P(PartySceneryTest, TheFirstPartysDecorationsStandClearOfTheHomeButtons) {
  game.StartInParty(1);
  const Rect tasks = game.Until("TasksButton").GlobalBounds();
  const Rect fans = game.Until("FansButton").GlobalBounds();
  for (int look = 0; look < PartyTaskView::kLooksWhenCustomizable; ++look) {
    for (Party* party : game.Stage().FindAll<Party>())
      party->ActivateAllTasks(look);
    for (PartyPropView* prop : game.Stage().FindAll<PartyPropView>()) {
      if (!prop->IsActiveSelf()) continue;
      for (Image* picture : prop->FindAll<Image>()) {
        const Rect bounds = picture->GlobalBounds();
        EXPECT_FALSE(bounds.Overlaps(tasks) || bounds.Overlaps(fans))
            << fmt::format("look {} at {} {}", look, bounds.Center().x, bounds.Center().y);
      }
    }
  }
}

// The backdrop is wider than a phone: every prop of a built party keeps inside the screen, but for
// those that frame it from beyond its sides.
TEST_P(PartySceneryTest, ABuiltPartyKeepsItsPropsInsideTheScreen) {
  game.Start();
  game.Wait(6);
  const Rect screen = game.Stage().Display().CanvasRect();
  for (int id = 1; id <= 14; ++id) {
    for (int look = 0; look < PartyTaskView::kLooksWhenCustomizable; ++look) {
      auto& party = game.Stage().Add<Party>(id);
      // A party without this backdrop has nothing to measure; the break ends its looks and the
      // outer loop goes on with the next id.
      if (party.PartyGamesPortBg().empty()) break;
      party.ActivateAllTasks(look);
      game.Wait(1);
      // At rest: a prop that sways or spins may reach a little further for a moment. A hidden
      // prop has no picture until it shows.
      for (PartyPropView* prop : party.FindAll<PartyPropView>()) {
        if (!prop->IsActiveSelf()) continue;
        // back() needs at least one image, which a hidden prop does not have; that is why the
        // check for hidden props comes first.
        const Image& picture = *prop->FindAll<Image>().back();
        // A mirrored prop has a negative scale, so its absolute value is taken: a picture 200 wide
        // at scale -0.5 reaches 50 to each side.
        const float half = picture.Size().x * std::abs(prop->GlobalScale().x) / 2;
        const float middle = prop->GlobalPosition().x;
        // The canvas is taken to be centred on zero, so max.x is half its width. With max.x at
        // 500, a prop whose middle lies beyond 475 on either side counts as framing the party.
        const bool framesIt = std::abs(middle) > kSideOfScreen * screen.max.x;
        // A picture at least as wide as the screen cannot fit inside it, so it is passed over too.
        if (2 * half >= screen.Size().x || framesIt) continue;
        EXPECT_TRUE(middle - half >= screen.min.x && middle + half <= screen.max.x)
            << fmt::format("party {} look {}: {} from {} to {}", id, look, picture.GetSprite(),
                           middle - half, middle + half);
      }
      party.Destroy();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PartySceneryTest,
                         testing::Values(Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{720, 960}),
                         [](const auto& screen) {
                           // GoogleTest allows only letters and digits in these names, hence an x
                           // between the numbers, as in 540x960.
                           return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

TEST_F(PartyScreensTest, TheFirstChatTakesOneTapForAWholeLineAndTwoForOneStillTyping) {
  game.Start();
  game.Until("NextButton");
  const auto isOnSecondLine = [&] {
    return game.Find<UITextTypeWriter>()->GetText().starts_with("Me too!");
  };
  // Two seconds let the first line finish typing, so the tap that follows moves on to the second.
  game.Wait(2);
  game.Tap("NextButton");
  ASSERT_TRUE(game.WaitFor(isOnSecondLine, 0.5f));
  // This tap comes while the second line is still typing, so it may only complete that line. The
  // check after the wait fails if the tap also skipped ahead.
  game.Tap("NextButton");
  game.Wait(2);
  EXPECT_TRUE(isOnSecondLine());
  EXPECT_EQ(game.Hub().getOnboardingState(), 0);
  ASSERT_TRUE(game.GoOnUntil([&] { return game.Sees("MainScene"); }));
  // The onboarding state moves from 0 to 1 only by the time the main scene is reached, not while
  // the chat is still running.
  EXPECT_EQ(game.Hub().getOnboardingState(), 1);
}

TEST_F(PartyScreensTest, ATaskThatCostsTooMuchIsNotBuilt) {
  game.StartInParty(1);
  game.Tap("TasksButton");
  game.Wait(1);
  game.Tap("Build1");
  game.Until("NotEnoughStarsPopup");
  EXPECT_EQ(game.User().scene_progress, 0);
}

TEST_F(PartyScreensTest, AVariantThatCostsTooMuchOpensTheShopAndTheDefaultIsAlwaysFree) {
  game.StartInParty(1);
  ChooseADearVariantWithoutCash();
  // Escape closes the shop alone; the choice beneath it must still be open for the free variant to
  // be tapped.
  game.PressKey(Key::Escape);
  ChooseTheFreeVariant();
}

// The shop that a dear variant opens can pay with an ad. Its closing must not free the home while
// the choice is still open: the player could leave the home, and the choice would hold it for good.
TEST_F(PartyScreensTest, AShopAdForADearVariantLeavesTheHomeToTheChoice) {
  game.StartInParty(1);
  game.Restart();
  ASSERT_TRUE(UntilHomeIsFree(game));
  ChooseADearVariantWithoutCash();
  game.Tap("WatchShopAd");
  game.Tap("TestWatch");
  ASSERT_TRUE(game.WaitFor([&] { return !game.Sees("ShopPopupScene"); }));
  // A further second gives a release that comes late, after the shop has gone, time to happen
  // before the lock is read.
  game.Wait(1);
  EXPECT_TRUE(game.Find<HomeManager>()->IsHomeInteractionLocked());

  ChooseTheFreeVariant();
}

TEST_F(PartyScreensTest, AnAdVariantIsGrantedForAWholeAdOnlyAndCostsNothing) {
  game.StartInParty(1);
  game.Restart();
  ASSERT_TRUE(UntilHomeIsFree(game));
  game.BuyTask(kLoungersTask);
  game.Until("ConfirmButton");
  game.Wait(1);
  // Read after the task is bought, so that whatever the task itself pays stays out of the
  // comparison at the end.
  const int cash = game.User().cash;
  game.Tap("Variant2");
  game.Tap("AdButton");
  game.Tap("TestCancel");
  game.Wait(5);
  // An ad that was cancelled leaves the default look in place and the choice open, which is why
  // AdButton can be tapped again below.
  EXPECT_EQ(game.Rules().GetTaskConfigById(1, kLoungersTask), 0);

  game.Tap("AdButton");
  game.Tap("TestWatch");
  ASSERT_TRUE(UntilHomeIsFree(game));
  EXPECT_EQ(game.Rules().GetTaskConfigById(1, kLoungersTask), 2);
  EXPECT_EQ(game.User().cash, cash);
}

TEST_F(PartyScreensTest, AFourthUpgradeableTaskAndOneWithoutPropsAreBuiltPlainly) {
  game.StartInParty(1);
  game.EditParty(1, [](UserScene& party) {
    party.FindTask(1)->upgradeable = true;
    // The added tasks list no conditions, so nothing has to be built before them.
    party.tasks.push_back({.task_id = 901, .task_order = 9, .price = 1});
    party.tasks.push_back({.task_id = 902, .task_order = 10, .price = 1});
  });
  for (int taskOrder : {6, 9}) {
    game.BuyTask(taskOrder);
    EXPECT_TRUE(UntilHomeIsFree(game)) << taskOrder;
  }
}

TEST_F(PartyScreensTest, AFullyBuiltPartyIsNotOfferedAgain) {
  game.StartInParty(1);
  // Fifty stars pay for what is left of the party, so the first check holds. Once everything is
  // built there is nothing left to buy, and stars alone must not bring the offer back.
  game.Hub().setStars(50);
  const auto tasks = game.Find<HomeTasksManager>();
  EXPECT_TRUE(tasks->CheckIfCanCompleteParty());
  game.Hub().ForceBuildAll(1);
  EXPECT_FALSE(tasks->CheckIfCanCompleteParty());
}

TEST_F(PartyScreensTest, AnUnreadableChatFileStillLeadsToTheNextParty) {
  game.StartInParty(2);
  // The text opens a list and an object and closes neither, so it cannot be parsed as JSON. The
  // end of party 2 must still carry the player to party 3.
  ReplaceFile("data/ChatsDefFiles/chats.json", "[{");
  game.BuyLastTask();
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_EQ(game.User().current_scene, 3);
}

TEST_F(PartyScreensTest, ThePlayerWhoIsPastTheTourGoesStraightOnToTheSecondParty) {
  game.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::CLEAR_FANS_ONBOARDING);
  game.StartInParty(1);
  game.BuyLastTask();
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_FALSE(game.Sees("EndOfParty_1"));
  // A scale of 1 shows that the home is back at its plain size after the party's end.
  EXPECT_EQ(game.Find<HomeManager>()->partyContainer->Scale().x, 1);
}

TEST_F(PartyScreensTest, ABreakBeforeTheNextPartySwitchesTheHomeWithoutAChat) {
  game.StartInParty(2);
  game.BuyLastTask();
  game.Until("Gift", 30);
  // The break is put on party 3 only once the gift is on screen, after party 2's last task has
  // been bought and before the player moves on.
  game.EditParty(3, [](UserScene& party) { party.vipBreak = 2; });
  ASSERT_TRUE(game.GoOnUntil([&] {
    // Checked inside the condition, which is evaluated again and again while the game goes on, so
    // a chat that shows only for a moment is caught as well.
    EXPECT_FALSE(game.Sees("EndOfParty_1") || game.Sees("GenericEndOfPartyScene"));
    return game.Find<PlatformModeManager>()->CurrentMode() != PlatformMode::Parties;
  }));
  EXPECT_EQ(game.User().current_scene, 2);
}

TEST_F(PartyScreensTest, AFansTapThatTheBusyHomeRefusesBlocksNothing) {
  game.StartInParty(2);
  const auto home = game.Find<HomeManager>();
  // Set by hand to make the home busy without starting a real interaction. If the refused tap left
  // anything held, the second tap could not open the fans.
  home->homeInteractorsManager->isResolving = true;
  game.Tap("FansButton");
  home->homeInteractorsManager->isResolving = false;
  game.Tap("FansButton");
  game.Until("FansScene");
}

// Each rank's name fades in a moment after its emblem; it is asked for ahead, so that the frame in
// which it first shows does not wait for it.
TEST_F(PartyScreensTest, TheRanksNamesAreMadeBeforeTheyFadeIn) {
  game.StartInParty(2);
  game.EnableDrawing();
  game.Tap("FansButton");
  game.Until("FansScene");
  game.Tap("RankButton");
  game.Until("Rank1");
  game.Wait(0.05f);
  PictureLibrary& pictures = game.Application().Pictures();
  // Once every requested picture is finished, an empty raster list means that the name had not
  // been asked for, rather than that it was still on its way.
  pictures.WaitForAll();
  const Sprite name = game.Fans().GetBadgeById(1).value().name;
  EXPECT_FALSE(pictures.Require(name)->rasters.empty()) << name << " was not made ahead";
}

TEST_F(PartyScreensTest, ALeaderPickedOnALaterVisitKeepsTheRunningInvitation) {
  game.StartInParty(2);
  game.Tap("FansButton");
  game.Tap("InviteGuests");
  // auto takes a copy, so picking the leader cannot change the value compared at the end.
  const auto start = game.Fans().GetTimerBySceneId(1)->inviteStartDate;
  game.Tap("CloseFans");
  game.Tap("FansButton");
  game.Tap("LeaderButton");
  game.Tap("SquadMember3");
  game.Wait(3);
  EXPECT_EQ(game.Fans().GetFansPartyBySceneId(1)->party_leader_id, 3);
  EXPECT_EQ(game.Fans().GetTimerBySceneId(1)->inviteStartDate, start);
}

TEST_F(PartyScreensTest, AnOpenFansRowShowsItsPictureOnceItIsDownloaded) {
  game.StartInParty(2);
  game.Wait(3);
  const auto path = game.Get<AssetDownloader>().GetResourcePath("locked_party_3.png").value();
  const std::string picture = ReadFile(path).value();
  // Taking the file away after the game has started makes the row find its picture missing and
  // show the notice.
  ASSERT_TRUE(RemoveFile(path));
  game.Tap("FansButton");
  game.Wait(3);
  const Ref<Node> notice = game.Stage().FindByName("downloading");
  ASSERT_TRUE(notice);
  // Putting the same bytes back stands for a finished download. The row has to notice the file by
  // itself and remove its notice, after which the reference tests as empty.
  ASSERT_TRUE(WriteFileAtomically(path, picture));
  EXPECT_TRUE(game.WaitFor([&] { return !notice; }, 2));
}

TEST_F(PartyScreensTest, TheFansRowOfThePartyUnderWayShowsWhatIsBuiltOfIt) {
  game.StartInParty(2);
  // Opens the fans anew for each count and closes them again, so the second count comes from a row
  // made after the tasks were built.
  const auto propsShownInItsRow = [&] {
    game.Tap("FansButton");
    Node& fans = game.Until("FansScene");
    game.Wait(1);
    long shown = 0;
    for (Party* party : fans.FindAll<Party>()) {
      // Other rows hold parties of their own; only the one under way should change.
      if (party->Id() != 2) continue;
      shown +=
          std::ranges::count_if(party->FindAll<PartyPropView>(),
                                [](const PartyPropView* prop) { return prop->IsActiveSelf(); });
    }
    game.Tap("CloseFans");
    game.Wait(1);
    return shown;
  };
  const long before = propsShownInItsRow();
  game.Hub().BuildTask(2, 1);
  game.Hub().BuildTask(2, 2);
  EXPECT_GT(propsShownInItsRow(), before);
}

// A still view of a party, as a fans row's miniature is, shows just what the live view shows of it,
// in the same order, and builds no other prop.
TEST_F(PartyScreensTest, AStillPartyBuildsJustTheLooksThatTheLivePartyShows) {
  game.StartInParty(2);
  // Gives party 1 a look other than the default, so the comparison fails if the still view ignores
  // the player's choice.
  ASSERT_TRUE(game.Hub().UpgradeTask(1, kLoungersTask, 2));
  game.Hub().BuildTask(2, 1);
  game.Hub().BuildTask(2, 2);
  const auto shownPictures = [](Party& party) {
    std::vector<std::string> shown;
    for (PartyPropView* prop : party.FindAll<PartyPropView>()) {
      if (prop->IsActiveSelf()) shown.push_back(prop->FindAll<Image>().back()->GetSprite());
    }
    return shown;
  };
  struct Case {
    int partyId;
    PartyShown shown;
  };
  for (const Case& view : {Case{1, PartyShown::AllTasks}, Case{2, PartyShown::BuiltTasks},
                           Case{2, PartyShown::NoTasks}}) {
    SCOPED_TRACE(fmt::format("party {} shown as {}", view.partyId, static_cast<int>(view.shown)));
    // With NoTasks the live view is left just as it was constructed, so that case compares the two
    // views before any task is shown.
    auto& live = game.Stage().Add<Party>(view.partyId);
    if (view.shown == PartyShown::AllTasks) live.ActivateAllTasks();
    if (view.shown == PartyShown::BuiltTasks) live.AdjustPartyTasks();
    auto& still = game.Stage().Add<Party>(view.partyId, view.shown);
    const std::vector<std::string> shown = shownPictures(still);
    EXPECT_EQ(shown, shownPictures(live));
    // As many props as shown pictures means that the still view holds no hidden ones. The next
    // check makes sure that the live view does hold some, without which this would prove little.
    EXPECT_EQ(still.FindAll<PartyPropView>().size(), shown.size());
    EXPECT_LT(shown.size(), live.FindAll<PartyPropView>().size());
    live.Destroy();
    still.Destroy();
  }
}

// A live party holds every look of every task; those hidden make no pictures until they show.
TEST_F(PartyScreensTest, ALivePartyMakesThePicturesOfWhatItShowsAlone) {
  game.StartInParty(1);
  auto& party = game.Stage().Add<Party>(1);
  // Counts the props that have at least one image and those that are active; each bool adds 0 or
  // 1.
  const auto madeAndShown = [&] {
    long made = 0, shown = 0;
    for (PartyPropView* prop : party.FindAll<PartyPropView>()) {
      made += !prop->FindAll<Image>().empty();
      shown += prop->IsActiveSelf();
    }
    return std::pair(made, shown);
  };
  const auto [made, shown] = madeAndShown();
  EXPECT_EQ(made, shown);
  EXPECT_LT(made, std::ssize(party.FindAll<PartyPropView>()));
  party.ActivateAllTasks();
  // Gives the props just switched on time to make their pictures before they are counted again.
  game.Wait(1);
  const auto [madeOnceShown, shownAfter] = madeAndShown();
  EXPECT_GT(shownAfter, shown);
  EXPECT_EQ(madeOnceShown, shownAfter);
}

TEST_F(PartyScreensTest, TwoRoundsCanBeCollectedInOneVisit) {
  game.StartInParty(2);
  game.Tap("FansButton");
  for (int round = 0; round < 2; ++round) {
    // Three invitations, each followed by an hour away, fill the guest list; a fourth hour then
    // ends the party. The second round works only if collecting has made the row ready for new
    // invitations.
    for (int batch = 0; batch < 3; ++batch) {
      game.Tap("InviteGuests");
      game.Away(3600);
    }
    game.Tap("StartParty");
    game.Away(3600);
    // Read just before collecting, so the difference is this round's reward alone.
    const int cash = game.User().cash;
    game.Tap("CollectFans");
    EXPECT_EQ(game.User().cash, cash + game.Fans().GetFansPartyBySceneId(1)->collectReward);
  }
}

TEST_F(PartyScreensTest, TheIntroBubbleOfAnEventGoesAtATap) {
  game.StartInParty(2);
  // Called directly in place of the event that would open the fans with its bubble.
  game.Find<HomeFansManager>()->OpenFansWithIntro(true);
  game.Tap("IntroMessage");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("IntroMessage"));
  game.Tap("CloseFans");
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(PartyScreensTest, WhoeverReturnsToAFullGuestListNeedsNoHandToStartTheParty) {
  game.StartInParty(2);
  game.Fans().AddOnboardingGuests(1);
  game.Fans().AddOnboardingGuests(1);
  game.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
  game.Fans().BuyBooster(1, 1, 1);
  game.Tap("FansButton");
  game.Until("LeaderButton");
  game.Away(3600);
  game.Until("StartParty");
  // The test never taps StartParty: the tour has to move past that step by itself once the guest
  // list is full.
  EXPECT_EQ(game.Fans().GetFansOnboardingStatus(), FANS_ONBOARDING::WAIT_FOR_PARTY_TO_END);
  game.Tap("CloseFans");
  EXPECT_TRUE(UntilHomeIsFree(game));
}

// The parameter is the window's size.
class FansScreenShape : public testing::TestWithParam<Vec2i> {};

TEST_P(FansScreenShape, ScrollsToTheLoungeOnceTheTourLetsGo) {
  PartyGame game({.windowSize = GetParam()});
  game.StartInParty(2);
  game.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
  game.Tap("FansButton");
  game.Until("PartyRow1/InviteGuests");
  game.Wait(1);
  const Rect view = game.Find<ScrollView>()->GlobalBounds();
  // The limit of 30 swipes makes a list that does not move fail the test instead of looping
  // forever.
  for (int swipe = 0; swipe < 30 && !game.Sees("PartyRow0"); ++swipe) {
    // Upward is the larger y here, so the drag runs from low in the view to high in it and brings
    // up the rows further down.
    game.Drag({view.At({0.5f, 0.2f}), view.At({0.5f, 0.5f}), view.At({0.5f, 0.8f})});
    game.Wait(0.5f);
  }
  EXPECT_TRUE(game.Sees("PartyRow0"));
}

TEST_P(FansScreenShape, ScrolledToItsEndTheColumnShowsTheLastRankWholeBelowTheHeader) {
  if (GetParam().x > GetParam().y) GTEST_SKIP() << "a landscape window has no room for both";
  PartyGame game({.windowSize = GetParam()});
  game.StartInParty(2);
  game.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
  game.Tap("FansButton");
  game.Until("PartyRow1/InviteGuests");
  auto& scroller = *game.Find<ScrollView>();
  scroller.SetOffset(scroller.MaxOffset());
  game.Wait(0.5f);
  // The end is read again after a pause, so a column that has grown longer in the meantime is
  // still scrolled all the way.
  scroller.SetOffset(scroller.MaxOffset());
  game.Wait(0.5f);
  const std::vector<FansRankPanel*> ranks = game.Stage().FindAll<FansRankPanel>();
  ASSERT_GE(ranks.size(), 2u);
  // The panel measured is the last but one. The size is unsigned, so with fewer than two panels
  // the index would wrap around; the ASSERT above rules that out.
  const Rect lastRank = ranks[ranks.size() - 2]->GlobalBounds();
  // With y growing upward, the rank's top edge must lie no higher than the header's bottom edge.
  EXPECT_LE(lastRank.max.y, game.Until("FansScene").Find<FansHeader>()->GlobalBounds().min.y);
}

INSTANTIATE_TEST_SUITE_P(Windows, FansScreenShape,
                         testing::Values(Vec2i{540, 960}, Vec2i{432, 960}, Vec2i{720, 960},
                                         Vec2i{960, 540}));

}  // namespace
}  // namespace mm
