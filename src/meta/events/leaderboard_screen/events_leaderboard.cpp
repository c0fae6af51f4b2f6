/*
 * Builds an event's ranking screen and fills it from a tournament. Build makes the node tree with
 * empty pictures, so it has to run before SetEventData, which sets the posters, adds the rows,
 * places the pack offer and then starts the countdown or calls ShowFinished. The main content
 * hangs under _objectsToHide, while the claim panel, the info popup and the name popup are
 * children of the root and so survive its hiding. Two trigger zones watch the player's own row and
 * switch two fixed copies of it on and off. Handlers share currentTournament, which a pack
 * purchase replaces.
 */
#include "meta/events/leaderboard_screen/events_leaderboard.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "cards/rewards/claim_flows.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "engine/ui/trigger_zone.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/layout/safe_area.h"
#include "home/screen/home_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/events/leaderboard_screen/event_continue_button_view.h"
#include "meta/events/leaderboard_screen/events_leaderboard_player.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kColumnWidth = 1080;
constexpr float kPosterHeight = 444;
constexpr float kPackHeight = 170;
constexpr float kFooterHeight = 250;
// How far the countdown reaches below the poster.
constexpr float kTimerOverhang = 45;
// With the pack offer the list starts at 444 + 45 + 170 + 10 = 669 below the top, without it at
// 489.
constexpr float kListTop = kPosterHeight + kTimerOverhang + kPackHeight + 10;
constexpr float kListTopWithoutPack = kPosterHeight + kTimerOverhang;
// The zones past the list's ends reach beyond the longest list, so that the own row leaves one
// only back into sight.
constexpr float kColliderReach = 100000;

}  // namespace

void EventsLeaderboard::Build() {
  kit::NightBackdrop(Root());
  safeArea = Root().Add<SafeArea>(SafeAreaRule::Plain);
  Node& column = kit::Group(*safeArea, {.width = kColumnWidth});
  column.StretchHeight();
  _objectsToHide = kit::Fill(column);
  BuildHeader(*_objectsToHide);
  BuildPackOffer(*_objectsToHide);
  BuildList(*_objectsToHide);
  BuildFooter(*_objectsToHide);
  _claimEventReward = Root().Add<ClaimEventReward>();
  _claimEventReward->SetActive(false);
  BuildInfoPopup();
  _changeNameAndPicture = Root().Add<ChangeNameAndPicturePopup>();
  _changeNameAndPicture->SetActive(false);
  // The own row takes its name and picture from the user data when it is filled, so closing the
  // popup has to rebuild the rows to show a change.
  _changeNameAndPicture->PopupClosed.Subscribe(*this, &EventsLeaderboard::UpdateList);
  // Back follows the close button: while ShowFinished keeps that button hidden for a prize, back
  // does nothing either.
  SetBackAction([this] {
    if (_closeButton->IsActiveSelf()) CloseButtonClicked();
  });
  kit::PopIn(column);
  Get<SFXManager>().PlayEffect("kit/popup_open");
}

void EventsLeaderboard::BuildHeader(Node& column) {
  upperPanel = kit::Group(column, {.anchor = Anchor::Top,
                                   .width = kColumnWidth,
                                   .height = kPosterHeight,
                                   .pivot = Anchor::Top});
  eventMiniPoster = kit::Picture(*upperPanel, Sprite(), {.width = 1000, .height = kPosterHeight});
  timer = Placed(upperPanel->Add<TimerRemainningTime>(TimerLook{.clock = true, .fontSize = 40}),
                 {.anchor = Anchor::Bottom, .at = {0, 0}, .width = 300, .height = 70});
  finishedText = kit::TagPill(*upperPanel, "Event over!",
                              {.anchor = Anchor::Bottom, .at = {0, 0}, .width = 300, .height = 70});
  // The label sits inside its pill, so the pill is reached through Parent(). It shares its spot
  // with the countdown, and ShowFinished swaps the two.
  finishedText->Parent()->SetActive(false);
  _closeButton = kit::CloseButton(*upperPanel, {.anchor = Anchor::TopRight, .at = {-70, -70}});
  static_cast<kit::PushButton&>(*_closeButton).OnClick([this] { CloseButtonClicked(); });
  _infoButton = kit::IconButton(*upperPanel, "icons/info", kit::Blue,
                                {.name = "EventInfo", .anchor = Anchor::TopLeft, .at = {90, -70}});
  _infoButton->OnClick([this] { OpenEventInfoPopup(true); });
}

void EventsLeaderboard::BuildPackOffer(Node& column) {
  specialPackOffer = kit::Panel(column, kit::Surface::Dark,
                                {.anchor = Anchor::Top,
                                 .at = {0, -kPosterHeight - kTimerOverhang},
                                 .width = 1000,
                                 .height = kPackHeight,
                                 .pivot = Anchor::Top});
  eventPackBanner = kit::Picture(
      *specialPackOffer, Sprite(),
      {.anchor = Anchor::Left, .at = {330, 0}, .width = 640, .height = kPackHeight - 20});
  spanObject = kit::Group(*specialPackOffer, {.anchor = Anchor::Right, .at = {-170, 0}});
  packButton =
      kit::Button(*spanObject, "Get", kit::Green, {.name = "GetPack", .width = 300, .height = 120});
  packButton->OnClick([this] { GetPack(); });
  // Caption and icon belong to the button; SetSpecialPackOffer changes the icon through this
  // reference.
  packPrice = packButton->Caption();
  cashImageOnPackPrice = packButton->Icon();
}

void EventsLeaderboard::BuildList(Node& column) {
  scroller = Placed(column.Add<ScrollView>(), {.name = "EventRows"});
  scroller->ClipChildren();
  playresVbox = scroller->SetContent<Column>(LayoutOptions{.padding = {.top = 10, .bottom = 10}});
  playresVbox->SetWidth(kColumnWidth);
  // A row's gift box stands just above it.
  playresVbox->LeaveOutFarChildren();
  // Both copies start hidden and are filled in SetEventData. From then on only the trigger zones'
  // handlers show them.
  myPlayerUpper = Placed(column.Add<EventsLeaderboardPlayer>(),
                         {.anchor = Anchor::Top, .pivot = Anchor::Top, .active = false});
  myPlayerBottom = Placed(column.Add<EventsLeaderboardPlayer>(), {.anchor = Anchor::Bottom,
                                                                  .at = {0, kFooterHeight},
                                                                  .pivot = Anchor::Bottom,
                                                                  .active = false});
  // Has to come after the scroller and the upper copy are made, because PlaceUpperEdge, called at
  // its end, moves both.
  BuildPlayerColliders(column, kListTop);
}

// Each zone is pinned by the edge that touches the list and reaches away from it: the upper one
// has its pivot at its bottom, the lower one at its top. The upper zone gets no height offset
// here, since PlaceUpperEdge sets it.
void EventsLeaderboard::BuildPlayerColliders(Node& column, float listTop) {
  upperCollider = Placed(column.Add<TriggerZone>(), {.name = "UpperCollider",
                                                     .anchor = Anchor::Top,
                                                     .width = kColumnWidth,
                                                     .height = kColliderReach,
                                                     .pivot = Anchor::Bottom});
  downCollider = Placed(column.Add<TriggerZone>(), {.name = "DownCollider",
                                                    .anchor = Anchor::Bottom,
                                                    .at = {0, kFooterHeight},
                                                    .width = kColumnWidth,
                                                    .height = kColliderReach,
                                                    .pivot = Anchor::Top});
  upperCollider->Entered.Subscribe(*this, [this](Node&) { SetUpperPlayer(); });
  downCollider->Entered.Subscribe(*this, [this](Node&) { SetDownerPlayer(); });
  upperCollider->Left.Subscribe(*this, &EventsLeaderboard::OnOwnRowLeftZone);
  downCollider->Left.Subscribe(*this, &EventsLeaderboard::OnOwnRowLeftZone);
  PlaceUpperEdge(listTop);
}

// The upper copy and the upper zone both start where the list does.
void EventsLeaderboard::PlaceUpperEdge(float listTop) {
  // Offsets from a top anchor are negative going down, while Stretch takes the same distance as a
  // positive inset. All three must change together, or the copy would appear at a different height
  // from where the row leaves the list.
  scroller->Stretch({.top = listTop, .bottom = kFooterHeight});
  myPlayerUpper->SetY(-listTop);
  upperCollider->SetY(-listTop);
}

void EventsLeaderboard::BuildFooter(Node& column) {
  _continueButtonView = Placed(column.Add<EventContinueButtonView>(),
                               {.anchor = Anchor::Bottom, .at = {0, kFooterHeight / 2}});
  _continueButtonView->SetActive(false);
}

void EventsLeaderboard::BuildInfoPopup() {
  eventInfoPopup = kit::Fill(Root(), "EventInfoPopup");
  kit::Dimmer(*eventInfoPopup);
  infoSafeArea = eventInfoPopup->Add<SafeArea>(SafeAreaRule::Plain);
  eventInfoPoster = kit::Picture(*infoSafeArea, Sprite(), {.width = 900, .height = 1200});
  kit::CloseButton(*eventInfoPoster,
                   {.name = "CloseEventInfo", .anchor = Anchor::TopRight, .at = {-20, -20}})
      .OnClick([this] { OpenEventInfoPopup(false); });
  eventInfoPopup->SetActive(false);
}

// The order matters: currentTournament, playersList and goalIconSprite are read by BuildRows, and
// _myPlayerRank must be known before ShowFinished passes it to the claim panel.
void EventsLeaderboard::SetEventData(const TournamentPtr& tournament) {
  currentTournament = tournament;
  playersList = tournament->players;
  const AssetDownloader& pictures = Get<AssetDownloader>();
  eventMiniPoster->SetSprite(pictures.GetAssetFromResources(tournament->assets.SmallPoster, true));
  goalIconSprite = pictures.GetAssetFromResources(tournament->assets.GoalIcon, true);
  BuildRows();
  SetSpecialPackOffer();
  // Without a highlighted player the copies stay unfilled, the rank stays 0 and BuildRows gives
  // the zones no row to watch. The copies get a time of 0, so they don't slide in, and -1 for no
  // team.
  for (const PlayerRank& player : playersList) {
    if (!player.highlight) continue;
    myPlayerBottom->SetPlayerData(
        player, *tournament, goalIconSprite, [this] { OpenChangeNamePopup(); }, 0, -1);
    myPlayerUpper->SetPlayerData(
        player, *tournament, goalIconSprite, [this] { OpenChangeNamePopup(); }, 0, -1);
    _myPlayerRank = player.rank;
  }
  if (tournament->duration_left > 0) {
    _continueButtonView->SetButtonData(*tournament);
    _continueButtonView->Clicked.Subscribe(*this, [this] { CloseButtonClicked(); });
    timer->StartTimer(tournament->duration_left);
  } else {
    ShowFinished();
  }
}

// The claim panel pays the prize only when there is one; otherwise the player closes the screen.
void EventsLeaderboard::ShowFinished() {
  _infoButton->SetInteractable(false);
  _continueButtonView->SetActive(false);
  timer->SetActive(false);
  finishedText->Parent()->SetActive(true);
  // SetSpecialPackOffer may have collapsed the offer already; the same fixed values are set again,
  // so a second call changes nothing.
  CollapsePackOffer();
  if (!ClaimEventReward::IsPaying(*currentTournament) ||
      !_claimEventReward->SetData(currentTournament, _myPlayerRank)) {
    return;
  }
  _claimEventReward->SetActive(true);
  _claimEventReward->RewardAnimationStarted.Subscribe(*this, &EventsLeaderboard::HideMainObject);
  // Reached only when the claim panel has accepted the data. Hiding the button also blocks the
  // back action, so the player goes through the claim; in the early return above, the button
  // stays.
  _closeButton->SetActive(false);
}

// The delay is the time a row's slide takes. From 0.085 the first five rows get 0.26, 0.435, 0.61,
// 0.785 and 0.96; as 0.96 is past kAppearLast, the sixth gets 0, and 0 then stays 0 for the rest,
// which stand in place at once.
void EventsLeaderboard::BuildRows() {
  float delay = playersAppearDelayFactor;
  for (const PlayerRank& player : playersList) {
    delay = delay < kAppearLast && delay != 0 ? delay + kAppearStep : 0;
    auto& row = playresVbox->Add<EventsLeaderboardPlayer>();
    row.SetPlayerData(
        player, *currentTournament, goalIconSprite, [this] { OpenChangeNamePopup(); }, delay, -1);
    if (player.highlight) {
      // Only this row is watched, so the handlers for entering a zone needn't ask which node came
      // in.
      upperCollider->Watch(row);
      downCollider->Watch(row);
    }
  }
  // The slide belongs to the first showing: with a start of 0, the rows rebuilt by UpdateList
  // appear without it.
  playersAppearDelayFactor = 0;
}

// Rebuilds from the stored playersList, so scores and places stay as SetEventData received them.
// Before an event is set, it only empties the list.
void EventsLeaderboard::UpdateList() {
  playresVbox->DestroyChildren();
  if (currentTournament) BuildRows();
}

void EventsLeaderboard::SetSpecialPackOffer() {
  const Tournament& tournament = *currentTournament;
  if (!tournament.card_pack || !tournament.IsActive()) return CollapsePackOffer();
  eventPackBanner->SetSprite(
      Get<AssetDownloader>().GetAssetFromResources(tournament.assets.PackBanner, true));
  if (tournament.free_pack) {
    packButton->SetCaption("Get");
    cashImageOnPackPrice->SetActive(false);
  } else {
    // A paid pack without a price reads 0 here, and GetPack treats it as one that can't be paid
    // for.
    packButton->SetCaption(WithThousands(tournament.pack_price.value_or(0)));
    packButton->SetIcon("icons/cash");
  }
}

// The panel is shrunk to nothing rather than deactivated, its button is switched off, and the list
// moves up by 180 into the space, from 669 to 489.
void EventsLeaderboard::CollapsePackOffer() {
  specialPackOffer->SetSize({0, 0});
  specialPackOffer->SetScale(0);
  spanObject->SetActive(false);
  PlaceUpperEdge(kListTopWithoutPack);
}

void EventsLeaderboard::GetPack() {
  const Tournament& tournament = *currentTournament;
  // A free pack skips the cash check. Otherwise a price must be present and affordable, or the
  // player is sent to the shop and nothing is bought or hidden.
  const bool canPay =
      tournament.free_pack ||
      (tournament.pack_price && Get<WexaMain>().CanPurchaseWithCash(*tournament.pack_price));
  if (!canPay) return Find<HomeManager>()->homePromotionsManager->ShowShopOnCashNotEnough();
  currentTournament = Get<DataManager>().tournamentInstance->PurchasePack(tournament.tournament_id);
  _objectsToHide->SetActive(false);
  _continueButtonView->SetActive(false);
  const int cardType = currentTournament ? currentTournament->card_type : tournament.card_type;
  Make<ClaimTournamentPackFlow>("RoruziZeriz/cards/card_" + std::to_string(cardType - 1));
}

void EventsLeaderboard::OpenEventInfoPopup(bool toOpen) {
  Get<SFXManager>().PlayGenericTap();
  // The big poster is set on the first call only, so a player who never opens the info doesn't
  // cause it to be fetched. std::exchange reads the flag and clears it in one step.
  if (std::exchange(loadBigPoster, false) && currentTournament) {
    eventInfoPoster->SetSprite(
        Get<AssetDownloader>().GetAssetFromResources(currentTournament->assets.BigPoster, true));
  }
  // The continue button gives way to the popup and returns when it closes, but only for a running
  // event; after the end it has to stay hidden, as ShowFinished left it.
  if (currentTournament && currentTournament->duration_left > 0)
    _continueButtonView->SetActive(!toOpen);
  eventInfoPopup->SetActive(toOpen);
  if (toOpen) kit::PopIn(*eventInfoPoster);
  CloseAllPopboxes();
}

void EventsLeaderboard::CloseAllPopboxes() {
  for (Node* row : playresVbox->Children()) {
    // The cast relies on BuildRows being the one place that adds children to this column, each of
    // them an EventsLeaderboardPlayer.
    static_cast<EventsLeaderboardPlayer*>(row)->ToggleGiftInfoBox(false);
  }
  myPlayerBottom->ToggleGiftInfoBox(false);
  myPlayerUpper->ToggleGiftInfoBox(false);
}

void EventsLeaderboard::OpenChangeNamePopup() { _changeNameAndPicture->SetActive(true); }

Task<> EventsLeaderboard::CloseButtonClicked() {
  // Unsubscribed before the wait, so that more clicks on the continue button during the pop-out
  // don't start another close. The popup is hidden only after the animation has ended.
  _continueButtonView->Clicked.Unsubscribe(*this);
  Find<HomeManager>()->IsHomePopupsOpen = false;
  co_await kit::PopOut(Root());
  Find<HomeInteractorsManager>()->HidePopup("EventsSceneLeaderboard");
}

// Runs when the reward animation starts and drops its own subscription first. The claim panel
// isn't under _objectsToHide, so it stays visible.
void EventsLeaderboard::HideMainObject() {
  _claimEventReward->RewardAnimationStarted.Unsubscribe(*this);
  _objectsToHide->SetActive(false);
}

// The two copies exclude each other: showing one hides the other, whichever order the zones report
// in.
void EventsLeaderboard::SetUpperPlayer() {
  myPlayerUpper->SetActive(true);
  myPlayerBottom->SetActive(false);
}

void EventsLeaderboard::SetDownerPlayer() {
  myPlayerBottom->SetActive(true);
  myPlayerUpper->SetActive(false);
}

void EventsLeaderboard::TurnOffFloatingPlayers() {
  myPlayerUpper->SetActive(false);
  myPlayerBottom->SetActive(false);
}

// A fling may carry the row from one zone into the other within a frame; the copy it has just
// entered stays.
void EventsLeaderboard::OnOwnRowLeftZone(Node& row) {
  if (!upperCollider->Holds(row) && !downCollider->Holds(row)) TurnOffFloatingPlayers();
}

}  // namespace mm
