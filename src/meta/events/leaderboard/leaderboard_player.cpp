/*
 * Draws one player of the ranking and answers a tap on the row. Build creates the parts once, and
 * SetPlayerData fills them again whenever the row gets another player. The player's own row shows
 * the device's user data instead of the list's values and opens the name popup; other rows open a
 * profile.
 */
#include "meta/events/leaderboard/leaderboard_player.h"

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/widgets/badge_with_flag.h"
#include "kit/kit.h"
#include "meta/events/leaderboard/leaderboard_manager.h"
#include "meta/events/leaderboard_screen/rank_place.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kPanelWidth = 1000;
constexpr float kPanelHeight = 196;
// The first panel is for other players, the second for the player's own row.
const std::array<Sprite, 2> kPanels = {"kit/panel_white", "my_events_lb_player"};

}  // namespace

void LeaderboardPlayer::Build() {
  SetSize({kWidth, kHeight});
  auto& button = Placed(Add<kit::Pressable>(),
                        {.name = "BoardRow", .width = kPanelWidth, .height = kPanelHeight});
  button.OnClick([this] { OnClick(); });
  // OnClick plays the tap sound itself, so the button's own sound is emptied to avoid hearing two.
  button.SetClickSound({});
  Node& face = button.Face();
  panel = kit::Picture(face, kPanels[0], {.width = kPanelWidth, .height = kPanelHeight});
  place.Build(face);
  badge =
      Placed(face.Add<BadgeWithFlag>(), {.anchor = Anchor::Left, .at = {235, 0}, .scale = 0.78f});
  playerName = kit::Label(face, "", kit::InkText(46),
                          {.anchor = Anchor::Left, .at = {345, 0}, .pivot = Anchor::Left});
  Node& balls = kit::Panel(face, kit::Surface::Lavender,
                           {.anchor = Anchor::Right, .at = {-150, 0}, .width = 240, .height = 80});
  kit::Picture(balls, "icons/disco_ball", {.anchor = Anchor::Left, .at = {40, 0}, .width = 64});
  discoBallAmount = kit::Label(balls, "", kit::InkText(44), {.at = {30, 0}, .width = 150});
}

void LeaderboardPlayer::SetPlayerData(const PlayerRank& row) {
  // Kept as a copy for OnClick, because the caller's list may be replaced before the tap comes.
  currentPlayer = row;
  discoBallAmount->SetText(WithThousands(row.user.discoballs));
  SetName(row.user.name);
  place.Show(row.rank);
  isMyPlayer = row.highlight;
  if (isMyPlayer) {
    const Userdata& me = Get<DataManager>().UserData();
    SetName(me.name);
    discoBallAmount->SetText(WithThousands(me.discoballs));
    place.MarkAsMine();
    panel->SetSprite(kPanels[1]);
    badge->SetBadgeData(me);
  } else {
    badge->SetBadgeData(row.user);
    // The row may have shown the player before, so the plain panel has to be put back explicitly.
    panel->SetSprite(kPanels[0]);
  }
}

void LeaderboardPlayer::SetName(const std::string& name) { playerName->SetText(RowName(name)); }

void LeaderboardPlayer::OnClick() {
  Get<SFXManager>().PlayGenericTap();
  if (isMyPlayer) return Find<LeaderboardManager>()->OpenChangeNameAndPicturePopup();
  Find<MainSceneManager>()->OpenProfile(currentPlayer.user);
}

}  // namespace mm
