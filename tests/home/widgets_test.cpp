/*
 * Runs home screen widgets and layout helpers through a stepped app and compares what they show
 * with worked numbers. The tests built on the Widgets fixture begin with Start(), which brings up
 * the home behind Hub(), or with game.StartEmpty(), which gives a bare stage to add nodes to. Time
 * moves through game.Step, Wait and Until, so a change that a widget makes over time is read only
 * after one of these calls. The plain TEST cases call pure functions and need no app.
 */
#include <chrono>
#include <filesystem>
#include <set>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/settings/social_user.h"
#include "engine/draw/image.h"
#include "engine/scene/display.h"
#include "engine/text/text.h"
#include "home/effects/floating_text.h"
#include "home/layout/safe_area.h"
#include "home/layout/tablet_adapters.h"
#include "home/widgets/badge_with_flag.h"
#include "home/widgets/moving_groups.h"
#include "home/widgets/progression_slider.h"
#include "hosting/flow/screenshooter.h"
#include "platform/files.h"
#include "platform/sdk/url_opener.h"
#include "platform/strings.h"
#include "tests/home/home_fixture.h"

namespace mm {
namespace {

class Widgets : public HomeFixture {};

// Anchors are fractions of the screen height. For the notched screen 100 / 2000 gives 0.05 at the
// bottom and 0.95 at the top, and the Home and NoBottom rules further divide that top by 0.99. The
// banner takes 0.0625 of 2400, which is 150 pixels at 480 dpi, and it is taken from the top.
TEST(SafeAnchors, FollowEachRule) {
  const ScreenFacts notched{.size = {1000, 2000}, .unsafe = {.top = 100, .bottom = 100}};
  const ScreenFacts banner{.size = {1080, 2400}, .dpi = 480, .hasBanner = true};
  const struct {
    SafeAreaRule rule;
    ScreenFacts screen;
    float bottom, top;
  } cases[] = {
      {SafeAreaRule::Home, {.size = {1000, 2000}}, 0, 1},
      {SafeAreaRule::Plain, notched, 0.05f, 0.95f},
      {SafeAreaRule::Home, notched, 0.05f, 0.95f / 0.99f},
      {SafeAreaRule::NoBottom, notched, -0.01f, 0.95f / 0.99f},
      {SafeAreaRule::Bars, notched, 0.02f, 0.95f},
      {SafeAreaRule::Plain, banner, 0, 1 - 0.0625f},
  };
  for (const auto& each : cases) {
    const Rect anchors = SafeAnchors(each.rule, each.screen);
    EXPECT_FLOAT_EQ(anchors.min.y, each.bottom);
    EXPECT_FLOAT_EQ(anchors.max.y, each.top);
  }
  // The height to width ratio decides: 1600 / 1000 is 1.6 and counts as a tablet, 1920 / 1080 is
  // about 1.78 and does not.
  EXPECT_TRUE(IsTablet({1000, 1600}));
  EXPECT_FALSE(IsTablet({1080, 1920}));
}

// With no offset the band starts at half the height, 2340 / 2 = 1170, and is 604 high. A positive
// offset lowers it, and 100 units move it by about 139.7 pixels. Offsets far out of range stop at
// the screen's edges, 0 and 2340.
TEST(CroppedBand, MovesWithItsOffsetButStaysOnTheScreen) {
  const Vec2 screen{1080, 2340};
  EXPECT_EQ(Screenshooter::CroppedBand(screen, 0).min, Vec2(0, 1170));
  EXPECT_EQ(Screenshooter::CroppedBand(screen, 0).Size(), Vec2(1080, 604));
  EXPECT_NEAR(Screenshooter::CroppedBand(screen, 100).min.y, 1170 - 139.7f, 0.1f);
  EXPECT_EQ(Screenshooter::CroppedBand(screen, 5000).min.y, 0);
  EXPECT_EQ(Screenshooter::CroppedBand(screen, -5000).max.y, 2340);
}

TEST_F(Widgets, AScreenshotMakesItsFolder) {
  Start();
  game.EnableDrawing();
  const auto file = *game.Get<AssetDownloader>().GetResourcePath("party.png");
  // The folder has to be gone beforehand, or a file written into an existing one would prove
  // nothing about its creation.
  std::filesystem::remove_all(file.parent_path());
  const Ref<Screenshooter> shooter = Hub().Make<Screenshooter>();
  shooter->TakeCroppedScreenshot("party", 0);
  // The file is encoded and written on a thread of its own, which the stepped clock does not wait
  // for.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The reference turns false once the shooter is gone, which ends the wait early. The deadline
  // uses real time so that a shooter that never finishes cannot hang the run.
  while (shooter && std::chrono::steady_clock::now() < deadline)
    game.Step();
  // A missing file reads as an empty string here and so fails the check instead of stopping the
  // program.
  EXPECT_TRUE(ReadFile(file).value_or("").starts_with("\x89PNG"));
  // Found by a download of its name, which asks for nothing.
  Task<bool> found = game.Get<AssetDownloader>().DownloadResource("http://x/party.png");
  // Being ready before any step means that the task finished without waiting for a reply, so its
  // result can be taken directly.
  ASSERT_TRUE(found.await_ready());
  EXPECT_TRUE(found.await_resume());
}

TEST_F(Widgets, ABadgeSurvivesWhateverTheServerSends) {
  Start();
  auto& badge = Hub().Add<BadgeWithFlag>();
  // Badge ids are held between 1 and 10, so 0 and -3 become 1 and 99 becomes 10. A known country
  // is found in either case, "br" giving BR, while a path, an unknown code or an empty string
  // falls back to the unknown flag and never becomes part of a sprite name.
  const struct {
    int badgeId;
    const char* country;
    int shownId;
    const char* flag;
  } cases[] = {{4, "br", 4, "Flags/BR"},
               {0, "../icons/star", 1, "Flags/unknown"},
               {99, "ZZ", 10, "Flags/unknown"},
               {-3, "", 1, "Flags/unknown"}};
  for (const auto& each : cases) {
    SocialUser user;
    user.badgeId = each.badgeId;
    user.countryIso = each.country;
    badge.SetBadgeData(user);
    game.Step();
    EXPECT_EQ(badge.BadgeId(), each.shownId);
    // The flag is the last image in the badge and the portrait is the first, so adding an image at
    // either end breaks these lookups.
    EXPECT_EQ(badge.FindAll<Image>().back()->GetSprite(), each.flag);
  }
  game.Tap("BadgeWithFlag");
  game.Tap("NonFriendProfile/CloseButton");
  EXPECT_TRUE(game.WaitFor([&] { return !Hub().FrontCanvasTransform().IsActiveSelf(); }));
}

// Ids 1 to 8 must give eight different portraits that exist as pictures. The player's own id, zero
// and negative ids get the default avatar, which is not among those eight.
TEST_F(Widgets, OtherPlayersWithoutAPictureEachShowOneOfTheGamesPortraits) {
  Start();
  std::set<Sprite> portraits;
  for (int userId = 1; userId <= 8; ++userId) {
    const Sprite portrait = FriendAvatar(Hub(), userId);
    EXPECT_TRUE(game.Stage().Pictures().Exists(portrait)) << portrait;
    portraits.insert(portrait);
  }
  EXPECT_EQ(portraits.size(), 8u);
  EXPECT_NE(FriendAvatar(Hub(), 9), FriendAvatar(Hub(), 10));
  EXPECT_FALSE(portraits.contains(UIBadge::kDefaultAvatar));
  // An id that does not parse becomes 0, which is also expected to give the default avatar.
  const int myId = ParseInt(game.Get<DataManager>().UserData().user_id).value_or(0);
  for (int userId : {myId, 0, -4})
    EXPECT_EQ(FriendAvatar(Hub(), userId), UIBadge::kDefaultAvatar);

  SocialUser user;
  user.userId = 3;
  auto& badge = Hub().Add<BadgeWithFlag>();
  badge.SetBadgeData(user);
  game.Step();
  EXPECT_EQ(badge.FindAll<Image>()[0]->GetSprite(), FriendAvatar(Hub(), 3));
}

// The last argument tells a bare number from a message: false shows the plate behind the text,
// true hides it. The plate must be larger than the text in both directions, also for a text of two
// lines.
TEST_F(Widgets, AFloatingMessageSitsOnAPlateThatHoldsItButANumberFloatsBare) {
  game.StartEmpty();
  auto& floating = game.Stage().Add<FloatingText>();
  floating.TextToFloat().SetFontSize(60);
  floating.FloatText("You already sent\nthem a gift today.", 2, false);
  game.Step();
  const Image& plate = *floating.FindAll<Image>().front();
  ASSERT_TRUE(plate.IsActiveSelf());
  const Vec2 text = floating.TextToFloat().PreferredSize();
  EXPECT_GT(plate.Size().x, text.x);
  EXPECT_GT(plate.Size().y, text.y);
  floating.SetText("+400", true);
  EXPECT_FALSE(plate.IsActiveSelf());
}

// Adding 4 units takes 4 x 0.25 = 1 second, so the full event is still due at 0.9 seconds and has
// come exactly once by 1.1.
TEST_F(Widgets, AProgressSliderFillsAQuarterSecondAUnit) {
  game.StartEmpty();
  auto& slider = game.Stage().Add<ProgressionSlider>();
  int fulls = 0;
  slider.OnProgressionFull.Subscribe(slider, [&] { ++fulls; });
  // The caption drops the fraction, so 6.5 reads as 6.
  slider.SetData(6.5f, 20);
  EXPECT_EQ(slider.Caption().GetText(), "6/20");
  // Passing kUnset keeps the earlier goal of 20, which is why 16 + 4 fills the slider.
  slider.SetData(16, ProgressionSlider::kUnset);
  slider.AddProgression(4);
  game.Wait(0.9f);
  EXPECT_EQ(fulls, 0);
  game.Wait(0.2f);
  EXPECT_EQ(fulls, 1);
  EXPECT_EQ(slider.Caption().GetText(), "20/20");
}

TEST_F(Widgets, ALowRatingLeadsToSupportAndAHighOneToTheStore) {
  // Stands in for the system's opener and keeps the address, so nothing leaves the app and the
  // test can read where the button led.
  struct Opener : UrlOpener {
    void Open(const std::string& address) override { url = address; }
    std::string url;
  };
  Start();
  const auto opener = std::make_shared<Opener>();
  game.Application().Provide<UrlOpener>(opener);
  Queue().AskShowPopup("RateUsScene");
  game.Wait(1);
  // Both taps use these bounds: 70% along the slider offers the store, and the later tap at 50%
  // replaces that with the support button.
  const Rect stars = game.Until("RatingSlider").GlobalBounds();
  game.Tap(stars.At({0.7f, 0.5f}));
  game.Until("\"Rate us\"");
  game.Tap(stars.At({0.5f, 0.5f}));
  game.Tap("\"Tell us why\"");
  EXPECT_TRUE(opener->url.starts_with("mailto:"));
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(Widgets, MovingGroupsPlaceThemselvesByOtherNodes) {
  game.StartEmpty();
  Node& from = Placed(game.Stage().Add(), {.at = {-100, 0}});
  Node& to = Placed(game.Stage().Add(), {.at = {100, 40}});
  auto& between = game.Stage().Add<AnimatePosition>();
  auto& flying = game.Stage().Add<ItemFlyingAnimation>();
  between.from = flying.from = from;
  between.to = flying.to = to;
  // An amount above 1 is held at the end, so the node stops at the target instead of 40% beyond
  // it.
  between.currentAmount = 1.4f;
  auto& timed = game.Stage().Add<TweenUI>();
  timed.SetTweenActive(true);

  // Half a second is about the middle of the flight, hence x near 0 between -100 and 100. At 1.1
  // seconds the flight is over, and the flying node is back at its start and hidden.
  game.Wait(0.5f);
  EXPECT_EQ(between.Position(), to.Position());
  EXPECT_NEAR(flying.Position().x, 0, 10);
  EXPECT_TRUE(timed.IsActiveSelf());
  game.Wait(0.6f);
  EXPECT_EQ(flying.Position(), from.Position());
  EXPECT_FALSE(flying.IsActiveSelf() || timed.IsActiveSelf());
  EXPECT_EQ(timed.Position(), Vec2(0));
}

// The strip is about 0.733 x 1440 = 1056 units wide, and its left and right edges mirror each
// other, so it is centred.
TEST_F(Widgets, ATabletShowsAStripOfAPhonesShape) {
  game.StartEmpty();
  game.Application().Display().SetWindowSize({720, 960});
  const Rect strip = game.Stage().Add<TabletAdapter>().GlobalBounds();
  EXPECT_NEAR(strip.Size().x / 1440, 0.733f, 0.001f);
  EXPECT_FLOAT_EQ(strip.min.x, -strip.max.x);
}

TEST_F(Widgets, OnlyATabletDrawsThePreLevelGroupSmaller) {
  game.StartEmpty();
  const struct {
    Vec2i window;
    float scale;
  } cases[] = {{{540, 960}, 1}, {{540, 1200}, 1}, {{720, 960}, 0.85f}};
  for (const auto& each : cases) {
    game.Application().Display().SetWindowSize(each.window);
    EXPECT_FLOAT_EQ(game.Stage().Add<TabletCanvasAdapterPreLevel>().Scale().x, each.scale);
  }
}

// The bar rises by 130 / 2 = 65, and the bottom inset of 90 plays no part. A bar that was not set
// to rise does so as soon as adjustSafeArea is called, which also sets its flag.
TEST_F(Widgets, AGameBarRisesByHalfTheTopInsetOnlyWhenItIsSetTo) {
  game.StartEmpty();
  game.Application().Display().SetSafeInsets({.top = 130, .bottom = 90});
  auto& rising = game.Stage().Add<BottomAlignSafeArea>(/*adjusted=*/true);
  auto& staying = game.Stage().Add<BottomAlignSafeArea>(/*adjusted=*/false);
  game.Step();
  EXPECT_EQ(rising.Position(), Vec2(0, 65));
  EXPECT_EQ(staying.Position(), Vec2(0));
  staying.adjustSafeArea();
  EXPECT_TRUE(staying.adjusted);
  EXPECT_EQ(staying.Position(), Vec2(0, 65));
}

TEST_F(Widgets, AFrameGoesBackWhereItFirstStoodEachTimeItShows) {
  game.StartEmpty();
  Node& parent = Placed(game.Stage().Add(), {.at = {50, 50}});
  auto& frame = Placed(parent.Add<FrameResetPos>(), {.at = {10, 20}});
  // This step lets the frame note where it stands, (50, 50) + (10, 20) = (60, 70), before it is
  // moved away.
  game.Step();
  // Hiding and showing the parent is enough to bring the frame back. The second round proves that
  // the move in between did not replace the noted place.
  for (int time = 0; time < 2; ++time) {
    frame.SetGlobalPosition({400, -300});
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(frame.GlobalPosition(), Vec2(60, 70));
  }
}

}  // namespace
}  // namespace mm
