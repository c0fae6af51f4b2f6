/*
 * Shows one team's members, with the header, an optional pack offer, and either a continue button
 * or the prize claim. OpenTeamLeaderboard stores the event and team, fills the header, places the
 * list and builds the rows, then branches on whether the event is over. Two extra copies of the
 * player's row are pinned to the edges of the list, and AfterUpdate shows one when the real row
 * scrolls out. CloseTeamLeaderboard empties the list and drops the continue subscription, which
 * the next opening counts on.
 */
#include "meta/events/teams/team_event_team_leaderboard.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "core/content/asset_downloader.h"
#include "home/layout/safe_area.h"
#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/leaderboard_screen/event_continue_button_view.h"
#include "meta/events/leaderboard_screen/events_leaderboard_player.h"
#include "meta/events/teams/team_event_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

// The team's banner is the event's wide poster art, shown whole across the column as on the event's
// own board; the score and the countdown stand in a row below it.
constexpr float kBannerWidth = 1000;
constexpr float kBannerHeight = 444;
constexpr float kScoreRowY = kBannerHeight + 50;
// The header takes 564 in all, and the score row is centred at 494, below the banner.
constexpr float kTopHeight = kBannerHeight + 120;
constexpr float kPackHeight = 170;
constexpr float kPackGap = 10;
constexpr float kFooterHeight = 250;
constexpr float kRowStagger = 0.2f;

}  // namespace

void TeamEventTeamLeaderboard::Build() {
  Stretch();
  // Holds the whole board, while the reward and name popups are added beside it. HideMainObject
  // can therefore hide the board and leave the reward on screen.
  _objectsToHide = kit::Fill(*this);
  auto& safeArea = _objectsToHide->Add<SafeArea>(SafeAreaRule::Plain);
  Node& column = kit::Group(safeArea, {.width = 1080});
  column.StretchHeight();
  topbarImage = kit::Picture(column, Sprite(),
                             {.anchor = Anchor::Top,
                              .width = kBannerWidth,
                              .height = kBannerHeight,
                              .pivot = Anchor::Top});
  Node& score =
      kit::Panel(column, kit::Surface::Dark,
                 {.anchor = Anchor::Top, .at = {-180, -kScoreRowY}, .width = 420, .height = 90});
  placeImage = kit::Picture(score, "place1", {.anchor = Anchor::Left, .at = {50, 0}, .width = 80});
  goalIcon = kit::Picture(score, Sprite(),
                          {.anchor = Anchor::Left, .at = {140, 0}, .width = 64, .height = 64});
  teamScore = kit::Label(score, "", kit::TitleText(46), {.at = {60, 0}, .width = 240});
  timer = Placed(column.Add<TimerRemainningTime>(TimerLook{.clock = true, .fontSize = 40}),
                 {.anchor = Anchor::Top, .at = {250, -kScoreRowY}, .width = 320, .height = 80});
  BuildPackOffer(column);
  scrollView = Placed(column.Add<ScrollView>(), {.name = "TeamRows"});
  scrollView->ClipChildren();
  content = scrollView->SetContent<Column>(LayoutOptions{.padding = {.top = 10, .bottom = 10}});
  content->SetWidth(1080);
  myPlayerUpper = Placed(
      column.Add<EventsLeaderboardPlayer>(),
      {.anchor = Anchor::Top, .at = {0, -kTopHeight}, .pivot = Anchor::Top, .active = false});
  myPlayerBottom = Placed(column.Add<EventsLeaderboardPlayer>(), {.anchor = Anchor::Bottom,
                                                                  .at = {0, kFooterHeight},
                                                                  .pivot = Anchor::Bottom,
                                                                  .active = false});
  // Gives the list its place before any event is known; it needs both the scroll view and the
  // upper pinned row to exist.
  PlaceList(0);
  _continueButtonView = Placed(column.Add<EventContinueButtonView>(),
                               {.anchor = Anchor::Bottom, .at = {0, kFooterHeight / 2}});
  _continueButtonView->SetActive(false);
  _claimEventReward = Add<ClaimEventReward>();
  _claimEventReward->SetActive(false);
  _changeNameAndPicture = Add<ChangeNameAndPicturePopup>();
  _changeNameAndPicture->SetActive(false);
  // Subscribed once for the life of the panel, so the rows are rebuilt whenever the popup closes.
  _changeNameAndPicture->PopupClosed.Subscribe(*this, &TeamEventTeamLeaderboard::UpdateList);
}

// The offer is shown only: the pack is bought from the events board.
void TeamEventTeamLeaderboard::BuildPackOffer(Node& column) {
  specialPackOffer = kit::Panel(column, kit::Surface::Dark,
                                {.name = "TeamPackOffer",
                                 .anchor = Anchor::Top,
                                 .at = {0, -kTopHeight},
                                 .width = 1000,
                                 .height = kPackHeight,
                                 .pivot = Anchor::Top});
  _eventPackBanner = kit::Picture(
      *specialPackOffer, Sprite(),
      {.anchor = Anchor::Left, .at = {330, 0}, .width = 640, .height = kPackHeight - 20});
  auto& price = Placed(specialPackOffer->Add<kit::BalancePill>(Sprite("icons/cash")),
                       {.anchor = Anchor::Right, .at = {-170, 0}, .width = 300, .height = 90});
  // The pill's own text and icon are kept, so SetSpecialPackOffer can change them for each event.
  _packPrice = price.Amount();
  _cashImageOnPackPrice = price.Icon();
}

void TeamEventTeamLeaderboard::SetSpecialPackOffer() {
  const Tournament& tournament = *_teamEvent;
  // Without a pack, or once the event is no longer active, the offer shrinks to nothing and the
  // list moves up into its place.
  if (!tournament.card_pack || !tournament.IsActive()) {
    specialPackOffer->SetSize({0, 0});
    specialPackOffer->SetScale(0);
    return PlaceList(0);
  }
  specialPackOffer->SetSize({1000, kPackHeight});
  specialPackOffer->SetScale(1);
  _eventPackBanner->SetSprite(
      Get<AssetDownloader>().GetAssetFromResources(tournament.assets.PackBanner, true));
  // A free pack shows a word in place of a price, so the cash icon goes too. A paid pack without a
  // price shows 0.
  _cashImageOnPackPrice->SetActive(!tournament.free_pack);
  _packPrice->SetText(tournament.free_pack ? "Get"
                                           : WithThousands(tournament.pack_price.value_or(0)));
  PlaceList(kPackHeight + kPackGap);
}

// The list and its pinned upper row start below the pack offer, or below the header without one.
void TeamEventTeamLeaderboard::PlaceList(float packHeight) {
  // The list starts 564 below the top without an offer and 744 with one. The pinned row uses the
  // same sum, so it lies on the list's upper edge.
  scrollView->Stretch({.top = kTopHeight + packHeight, .bottom = kFooterHeight});
  myPlayerUpper->SetY(-(kTopHeight + packHeight));
}

void TeamEventTeamLeaderboard::OpenTeamLeaderboard(const TournamentPtr& tournament, int teamId) {
  const TeamObject* team = TeamOf(*tournament, teamId);
  // Returns before anything is stored, so an unknown team leaves the panel as it was.
  if (!team) return;
  scrollView->SetOffset(0);
  // The event, the team id and the goal icon must be set before SetSpecialPackOffer and BuildRows,
  // which read them from the fields.
  _teamEvent = tournament;
  _teamId = teamId;
  const AssetDownloader& pictures = Get<AssetDownloader>();
  _goalIconSprite = pictures.GetAssetFromResources(tournament->assets.GoalIcon, true);
  goalIcon->SetSprite(_goalIconSprite);
  teamScore->SetText(WithThousands(team->teamScore.value_or(0)));
  const int rank = team->rank.value_or(0);
  // There is place art for ranks 1 to 3 only; a missing rank counts as 0 and hides the picture.
  placeImage->SetActive(rank >= 1 && rank <= 3);
  if (placeImage->IsActiveSelf()) placeImage->SetSprite("place" + std::to_string(rank));
  const TeamAssets art = tournament->assets.TeamAssets.value_or(TeamAssets());
  // TeamOf has already ruled out a negative id, so only the upper end is checked here.
  topbarImage->SetSprite(pictures.GetAssetFromResources(
      teamId < static_cast<int>(art.banners.size()) ? art.banners[teamId] : std::string(), true));
  SetSpecialPackOffer();
  BuildRows();
  SetActive(true);
  timer->StartTimer(tournament->duration_left);
  // The button belongs to the scene, not to this panel, so it is found by the name that
  // TeamEventManager::Build gives it.
  Node* close = FindAncestor<TeamEventManager>()->FindByName("CloseTeamEvent");
  if (tournament->duration_left <= 0) {
    timer->SetActive(false);
    // SetData is called only for an event that is paying. It takes the rank that BuildRows has
    // just recorded, so the rows must be built first.
    if (!ClaimEventReward::IsPaying(*tournament) ||
        !_claimEventReward->SetData(tournament, _myPlayerRank)) {
      return;
    }
    _claimEventReward->RewardAnimationStarted.Subscribe(*this,
                                                        &TeamEventTeamLeaderboard::HideMainObject);
    // While a prize is being claimed the close button is out of the way.
    if (close) close->SetActive(false);
    return;
  }
  _continueButtonView->SetButtonData(*tournament);
  // Dropped again by the button's handler or by CloseTeamLeaderboard, so each opening adds one
  // subscription and a click is handled once.
  _continueButtonView->Clicked.Subscribe(*this,
                                         &TeamEventTeamLeaderboard::HandleContinueButtonPressed);
}

void TeamEventTeamLeaderboard::BuildRows() {
  const TeamObject* team = TeamOf(*_teamEvent, _teamId);
  if (!team) return;
  // Rows are appended, so the list must be empty on entry; UpdateList and CloseTeamLeaderboard see
  // to that.
  for (const PlayerRank& player : team->players) {
    content->Add<EventsLeaderboardPlayer>().SetPlayerData(
        player, *_teamEvent, _goalIconSprite, [this] { OpenChangeNamePopup(); },
        static_cast<float>(player.rank) * kRowStagger, _teamId);
  }
  for (const PlayerRank& player : team->players) {
    // The highlighted entry is the player's own. Both pinned copies get the same data as its row,
    // but with no stagger, where the row of rank 3 gets 0.6.
    if (!player.highlight) continue;
    for (EventsLeaderboardPlayer* copy : {myPlayerBottom.Get(), myPlayerUpper.Get()}) {
      copy->SetPlayerData(
          player, *_teamEvent, _goalIconSprite, [this] { OpenChangeNamePopup(); }, 0, _teamId);
    }
    _myPlayerRank = player.rank;
  }
}

void TeamEventTeamLeaderboard::UpdateList() {
  content->DestroyChildren();
  // There is no event before the first opening, and BuildRows would dereference a null pointer.
  if (_teamEvent) BuildRows();
}

void TeamEventTeamLeaderboard::CloseAllPopboxes() {
  // The cast is unchecked, so the list may hold nothing but player rows. The pinned copies lie
  // outside it and are handled separately.
  for (Node* row : content->Children())
    static_cast<EventsLeaderboardPlayer*>(row)->ToggleGiftInfoBox(false);
  myPlayerBottom->ToggleGiftInfoBox(false);
  myPlayerUpper->ToggleGiftInfoBox(false);
}

void TeamEventTeamLeaderboard::OpenChangeNamePopup() { _changeNameAndPicture->SetActive(true); }

void TeamEventTeamLeaderboard::HideMainObject() {
  // The board needs hiding once per claim, so the subscription ends with its first call.
  _claimEventReward->RewardAnimationStarted.Unsubscribe(*this);
  _objectsToHide->SetActive(false);
}

void TeamEventTeamLeaderboard::HandleContinueButtonPressed() {
  _continueButtonView->Clicked.Unsubscribe(*this);
  // The first call closes this panel and returns to the board of columns. This panel is then
  // inactive, so the second call closes the scene.
  FindAncestor<TeamEventManager>()->CloseButtonPressed();
  FindAncestor<TeamEventManager>()->CloseButtonPressed();
}

void TeamEventTeamLeaderboard::CloseTeamLeaderboard() {
  // The next opening appends its rows to whatever is left here.
  content->DestroyChildren();
  _continueButtonView->SetActive(false);
  _continueButtonView->Clicked.Unsubscribe(*this);
  SetActive(false);
}

void TeamEventTeamLeaderboard::AfterUpdate() {
  const Node* own = nullptr;
  for (Node* row : content->Children()) {
    if (static_cast<EventsLeaderboardPlayer*>(row)->IsMyPlayer()) own = row;
  }
  // Without a row for the player, or with the board hidden for the reward, neither copy may show.
  if (!own || !_objectsToHide->IsActiveSelf()) {
    myPlayerUpper->SetActive(false);
    myPlayerBottom->SetActive(false);
    return;
  }
  const Rect window = scrollView->GlobalBounds();
  const Rect row = own->GlobalBounds();
  // A partly cut row counts as out of view. With a window from 250 to 1200, a row from 1150 to
  // 1250 shows the upper copy, and one from 200 to 300 the lower.
  myPlayerUpper->SetActive(row.max.y > window.max.y);
  myPlayerBottom->SetActive(row.min.y < window.min.y);
}

}  // namespace mm
