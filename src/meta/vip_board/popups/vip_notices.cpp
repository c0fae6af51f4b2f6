/*
 * Builds three VIP popups, each a lit stage with pictures above a line of text and one button.
 * Stage makes the shared backdrop, and both the popup's own close and its button lead to
 * ClosePopup. VipInfo works in two steps: Build lays out a crown and an empty picture, then
 * OnStart looks for the week's downloaded poster and, if it finds one, reshapes the stage around
 * it. The two new-week popups need just Build.
 */
#include "meta/vip_board/popups/vip_notices.h"

#include "core/content/asset_downloader.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

constexpr float kStageWidth = 800;
constexpr float kStageHeight = 520;
// The week's poster, three quarters of its natural 900 x 1200.
constexpr Vec2 kPosterSize{675, 900};
constexpr float kPosterMargin = 40;

// A lit stage with a picture on it.
Node& Stage(Node& body, float height) {
  Node& stage = kit::Group(body, {.width = kStageWidth, .height = height});
  stage.ClipChildren(36);
  stage.Add<ColorFill>(kit::Black.lip, kit::Black.top).Stretch();
  kit::Rays(stage, kit::Gold.top.WithAlpha(0.35f), {.width = 1100});
  kit::Sparkles(stage, {.width = kStageWidth, .height = height});
  return stage;
}

}  // namespace

void VipInfo::Build() {
  auto& popup =
      kit::Popup(*this, {.title = "VIP League", .onClose = [this] { ClosePopup(); }, .vip = true});
  _stage = Stage(popup, kStageHeight);
  _crown = kit::Picture(*_stage, "vip_board/crown", {.at = {0, 60}, .height = 200});
  kit::Pulse(*_crown);
  // Made without a sprite; OnStart gives it the poster and the poster's size, or leaves it blank.
  _infoImage = kit::Picture(*_stage, {}, {.width = kStageWidth, .height = kStageHeight});
  kit::Label(popup, "Roll the die to win VIP cards. The top three of the week move up a lounge!",
             kit::BodyText(46).Wrapped(), {.width = popup.InnerWidth()});
  kit::Button(popup, "Got it!", kit::Gold, {.name = "InfoOk"}).OnClick([this] { ClosePopup(); });
}

// The downloaded poster covers the crown when it is on the device.
void VipInfo::OnStart() {
  const TournamentPtr week = Get<TournamentManager>().GetVipTournament();
  // Without a VIP week, or without its poster on the device, the crown and the 520 high stage from
  // Build stay as they are.
  if (!week) return;
  const std::string poster = Get<AssetDownloader>().GetAssetFromResources(week->assets.BigPoster);
  if (poster.empty()) return;
  // The poster's rows are written for its own width: drawn any smaller, they are too small to read.
  _crown->SetActive(false);
  // The stage clips its children, so it has to grow with the poster: 900 + 40 makes it 940 high,
  // while its width stays 800.
  _stage->SetSize({kStageWidth, kPosterSize.y + kPosterMargin});
  _infoImage->SetSize(kPosterSize);
  _infoImage->SetSprite(poster);
}

void VipNewWeek::Build() {
  auto& popup =
      kit::Popup(*this, {.title = "New Week", .onClose = [this] { ClosePopup(); }, .vip = true});
  Node& stage = Stage(popup, 380);
  kit::Bob(kit::Picture(stage, "vip_board/die_6", {.at = {-150, 0}, .width = 200}), 10);
  kit::Bob(kit::Picture(stage, "vip_board/vip_card", {.at = {150, 0}, .height = 220}), 12, 2.4f);
  kit::Label(popup, "A new VIP week has begun. Roll to climb the leaderboard!",
             kit::BodyText(46).Wrapped(), {.width = popup.InnerWidth()});
  kit::Button(popup, "Let's go!", kit::Gold, {.name = "NewWeekOk"}).OnClick([this] {
    ClosePopup();
  });
}

void WinnersNewWeek::Build() {
  auto& popup =
      kit::Popup(*this, {.title = "New Week", .onClose = [this] { ClosePopup(); }, .vip = true});
  Node& stage = Stage(popup, 380);
  kit::Picture(stage, "leaderboard/podium", {.at = {0, -60}, .width = 420});
  kit::Bob(kit::Picture(stage, "vip_board/crown", {.at = {0, 110}, .height = 150}), 10);
  kit::Label(popup, "Last week's winners have moved up a lounge. Will you join them?",
             kit::BodyText(46).Wrapped(), {.width = popup.InnerWidth()});
  kit::Button(popup, "Let's go!", kit::Gold, {.name = "WinnersOk"}).OnClick([this] {
    ClosePopup();
  });
}

}  // namespace mm
