/*
 * Puts the board screen together and wires its parts to each other. Build makes the nodes and
 * services in order of need, noting those the game flow will drive in one BoardWarehouse as it
 * goes. That warehouse is moved into the BoardService at the very end, so whatever the service
 * should know must be stored before then. The world with its ball hangs under the camera, while
 * the bar, dice and leaderboard hang on a separate canvas.
 */
#include "meta/vip_board/board/board_scene.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"
#include "meta/vip_board/board/board_flow.h"
#include "meta/vip_board/board/board_layouts.h"
#include "meta/vip_board/board/camera_tracking.h"
#include "meta/vip_board/board/dice_controller.h"
#include "meta/vip_board/board/disco_ball_movement.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "meta/vip_board/board/vip_dice_button.h"
#include "meta/vip_board/board/vip_screen_service.h"
#include "meta/vip_board/leaderboard/vip_leaderboard.h"
#include "meta/vip_board/leaderboard/vip_small_leaderboard.h"
#include "meta/vip_board/popups/popups_service.h"
#include "social/profile/friend_profile.h"
#include "social/profile/non_friend_profile.h"

namespace mm {
namespace {

// Height grows upward, so the bar sits 90 below the top anchor and the dice 170 above the bottom
// one.
constexpr float kTopBarY = -90;
constexpr float kRollButtonY = 170;
// The size the bar's icon buttons take by default.
constexpr float kTopButtonSide = 110;
// Change-name and profile windows sort 300 above the popups, so they can be opened from there
// without ending up behind.
constexpr int kPopupLayer = kit::Order::Game + 500;
constexpr int kChangeNameLayer = kit::Order::Game + 800;

}  // namespace

void BoardScene::Build() {
  BuildBackdrop();
  BoardWarehouse warehouse;
  // Children of the camera live in world units, 120 canvas units to each; the canvas below is a
  // sibling, so camera moves leave it alone.
  auto& camera = Add<Camera>(kCanvasPerWorldUnit);
  warehouse._camera = camera;
  auto& ball = camera.Add<DiscoBallMovement>();
  warehouse._discoBallMovement = ball;
  Node& canvas = kit::Fill(*this, "BoardCanvas");
  warehouse._canvas = canvas;
  auto& sounds = Make<SFXBridge>();
  warehouse.SfxBridge = sounds;

  Node& bar = BuildTopBar(canvas);
  auto& timer = Placed(bar.Add<TimerRemainningTime>(), {.name = "WeekTimer", .at = {0, 0}});
  warehouse._timer = timer;
  auto& dice =
      Placed(canvas.Add<DiceController>(sounds),
             {.name = "DiceController", .anchor = Anchor::Bottom, .at = {0, kRollButtonY}});
  // Starts hidden; the warehouse keeps both the group, to show or hide it, and its ribbon text, to
  // fill in.
  Node& dash = kit::Group(canvas, {.name = "DashBanner", .at = {0, 240}, .active = false});
  warehouse._dashValueText = kit::Ribbon(dash, "", kit::Pink);
  warehouse._dashMovesObject = dash;

  auto& changeName = Add<ChangeNameAndPicturePopup>();
  auto& closeButton =
      kit::CloseButton(bar, {.name = "BoardCloseButton", .anchor = Anchor::Right, .at = {-80, 0}});
  // Its words as a caption rather than the offer's badge, which a button this size shrinks past
  // reading.
  auto& offerButton = kit::Button(bar, "x2", kit::Gold,
                                  {.name = "OfferButton",
                                   .anchor = Anchor::Left,
                                   .at = {80, 0},
                                   .width = kTopButtonSide,
                                   .height = kTopButtonSide});
  // Stands 130 from the offer button; with sides of 110 that leaves a gap of 20.
  auto& infoButton =
      kit::IconButton(bar, "icons/info", kit::Black,
                      {.name = "InfoButton", .anchor = Anchor::Left, .at = {210, 0}});
  warehouse._buttonsToLock = {dice.DiceButton(), closeButton, offerButton, infoButton};
  auto& friendProfile = Placed(Add<FriendProfile>(), {.active = false});
  auto& nonFriendProfile = Placed(Add<NonFriendProfile>(), {.active = false});
  friendProfile.SetSortOrder(kChangeNameLayer);
  nonFriendProfile.SetSortOrder(kChangeNameLayer);
  auto& screen =
      Make<VipScreenService>(warehouse._buttonsToLock, changeName, friendProfile.ChallengeButton());
  auto& leaderboard =
      canvas.Add<VipLeaderboard>(sounds, screen, changeName, friendProfile, nonFriendProfile);
  warehouse._leaderboard = leaderboard;
  warehouse._smallLeaderboard = leaderboard.SmallLeaderboard();
  // This button can join the list only now: the leaderboard that owns it takes the screen service,
  // which is itself made with the list.
  warehouse._buttonsToLock.push_back(leaderboard.OpenVipButton());
  Add<PopupsService>().SetSortOrder(kPopupLayer);
  changeName.SetSortOrder(kChangeNameLayer);

  // The captured reference binds to the service itself rather than to this local name, so the
  // handler stays valid after Build returns, as long as the service lives.
  closeButton.OnClick([&screen] { screen.ExitVipWithoutUpdating(); });
  offerButton.OnClick([&screen] { screen.OpenMonetization(); });
  infoButton.OnClick([this] { Find<PopupsService>()->OnPop("Info"); });

  auto& tracking = Make<CameraTracking>(camera);
  tracking.DiscoBall = ball.Body();
  // The warehouse is empty after the move, so new wiring belongs above this line.
  Make<vip::BoardService>(std::move(warehouse), dice, screen);
}

void BoardScene::BuildBackdrop() {
  Add<ColorFill>(Color::Hex(0x2A2036), Color::Hex(0x07050C)).Stretch();
  kit::Rays(*this, kit::Gold.top.WithAlpha(0.08f), {.at = {0, 300}, .width = 2600});
  kit::Sparkles(*this, {.width = 1440, .height = 2400});
}

Node& BoardScene::BuildTopBar(Node& canvas) {
  Node& bar = kit::Group(canvas, {.name = "BoardTopBar",
                                  .anchor = Anchor::Top,
                                  .at = {0, kTopBarY},
                                  .width = 1080,
                                  .height = 150});
  // Replaces the fixed width of 1080, so buttons anchored left and right follow the real screen
  // sides.
  bar.StretchWidth();
  kit::Picture(bar, "home/top_bar_vip", {.width = 1440, .height = 190}).SetFit(ImageFit::Stretch);
  return bar;
}

}  // namespace mm
