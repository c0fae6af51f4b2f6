/*
 * Builds the home's node tree and hands its parts to the managers that move, show or lock them
 * later. Build makes the interactors first, then the party backdrop, and then the header and the
 * bottom panel inside a safe area. Its helpers write into HomeVisualManager and VipHomeManager, so
 * both must exist before the helpers run. Two of the helpers also append to buttonsToLock, the
 * list that ToggleHomeInteraction walks.
 */
#include "home/screen/home_manager.h"

#include "cards/level_badge/ui_badge_with_progress.h"
#include "cards/next_game/new_game_unlock_bottom_container_manager.h"
#include "cards/next_game/next_game_slider_manager.h"
#include "cards/play_deck/home_play_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/balances/stars_balance_manager.h"
#include "home/build_settings.h"
#include "home/interactors/home_ads_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/unlocking_features_manager.h"
#include "home/interactors/updates_service.h"
#include "home/interactors/user_avatar_home_manager.h"
#include "home/layout/safe_area.h"
#include "home/layout/tablet_adapters.h"
#include "home/modes/end_of_content_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/popups/unsaved_game_popup.h"
#include "home/screen/home_header_manager.h"
#include "home/screen/home_layout.h"
#include "home/screen/home_visual_manager.h"
#include "kit/kit.h"
#include "meta/daily_challenge/home/daily_challenge_home_manager.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party_manager.h"
#include "meta/vip_board/home/vip_league_button_manager.h"

namespace mm {

using namespace home_layout;

void HomeManager::Build() {
  // Interactors are initialised in the order in which they are made here.
  homeInteractorsManager = Add<HomeInteractorsManager>();
  // Made ahead of the containers that it lays out and slides; these are assigned to it further
  // down and in the helpers.
  homeVisualManager = Make<HomeVisualManager>();
  Add<UpdatesService>(kIsMajorUpdateActive);
  unlockingFeaturesManager = Add<UnlockingFeaturesManager>();
  endOfContentManager = Add<EndOfContentManager>();
  homeAdsManager = Add<HomeAdsManager>();
  vIPHomeManager = Add<VipHomeManager>();
  Make<UnsavedGameNotice>();

  Add<ColorFill>(kit::kNightTop, kit::kNightBottom).Stretch();
  partyContainer = kit::Fill(*this, "PartyContainer");
  partyManager = partyContainer->Add<PartyManager>();
  partyManager->Stretch();
  // The manager was made above, to keep its place among the interactors, when there was no party
  // container yet to hold this layer.
  vIPHomeManager->vipPrefabContainer = kit::Fill(*partyContainer);

  auto& safeArea = Add<SafeArea>(SafeAreaRule::Home);
  Node& header = kit::Group(safeArea, {.name = "HomeHeader", .anchor = Anchor::Top});
  header.StretchWidth();
  // One node for the whole header: a slide of its y carries the top bar and both side columns
  // along.
  homeVisualManager->headerContainer = header;
  BuildSideColumns(header);
  BuildTopBar(header);
  homeVisualManager->bottomContainer =
      kit::Group(safeArea, {.name = "HomeBottomPanel", .anchor = Anchor::Bottom});
  BuildBottomPanel(*homeVisualManager->bottomContainer);

  newGameUnlockContainerManager = Add<NewGameUnlockBottomContainerManager>();
  _centerTransform = Add();
}

void HomeManager::BuildTopBar(Node& header) {
  // It reaches past the top edge, to fill a notch and the overshoot of its slide.
  constexpr float kBleed = 200;
  constexpr float kRowY = -82;
  // The top is pinned 200 above the header's edge and the height is 200 + 200 = 400, so the
  // picture ends 200 below the edge. Changing kBleed leaves that lower end where it is.
  homeVisualManager->topBar = kit::Picture(
      header, "home/top_bar", {.at = {0, kBleed}, .height = 200 + kBleed, .pivot = Anchor::Top});
  homeVisualManager->topBar->StretchWidth();
  header.Add<HomeHeaderManager>();

  userAvatarHomeManager =
      Placed(header.Add<UserAvatarHomeManager>(), {.anchor = Anchor::Left, .at = {118, -112}});
  // The badge comes out of the avatar's widget, which must be made first. UpdateHomeBadge fills it
  // through this reference.
  badgeManager = userAvatarHomeManager->BadgeView();
  cashBalanceManager = Placed(header.Add<CashBalanceManager>(), {.at = {-112, kRowY}});
  starsBalanceManager = Placed(header.Add<StarsBalanceManager>(), {.at = {250, kRowY}});
  auto& settings = kit::IconButton(
      header, "icons/gear", kit::Blue,
      {.name = "SettingsButton", .anchor = Anchor::Right, .at = {-92, kRowY}, .width = 108});
  settings.OnClick([this] { OpenSettingsPopup(); });

  // Has to stay below the widgets whose buttons it collects. A button that is not listed here is
  // not touched by the home's lock.
  buttonsToLock.insert(buttonsToLock.end(),
                       {userAvatarHomeManager->RoadToFameButton(), settings,
                        cashBalanceManager->BalanceButton(), starsBalanceManager->BalanceButton()});
}

// The visual manager sets the heights of these, and slides them sideways.
void HomeManager::BuildSideColumns(Node& header) {
  HomeVisualManager& visuals = *homeVisualManager;
  // The column's origin lies 115 + 183.5 = 298.5 from the left edge, so a widget at kLeftShownX
  // stands at 298.5 - 183.5 = 115, which is kColumnInset.
  const Spot leftColumn{.anchor = Anchor::Left, .at = {kColumnInset - kLeftShownX, 0}};
  visuals.dailyChallengeContainer = kit::Group(header, leftColumn);
  // Must remain the first child: the layout sets the container's height, while
  // TweenHeaderHorizontalIcons slides Children().front() sideways.
  Placed(visuals.dailyChallengeContainer->Add<DailyChallengeHomeManager>(),
         {.at = {kLeftShownX, 0}});
  // The outer group stays put and the inner one moves: its x slides and its y is set by the
  // layout, both measured from the outer group.
  visuals.tournamentsContainer =
      kit::Group(kit::Group(header, leftColumn), {.at = {kLeftShownX, 0}});
  homeTournamentsManager = visuals.tournamentsContainer->Add<HomeTournamentsManager>();

  // On a tablet the promotions come a moment after the rest.
  visuals.promotionsContainer = kit::Group(Placed(
      header.Add<TabletPromotionService>(), {.anchor = Anchor::Right, .at = {-kColumnInset, 0}}));
  homePromotionsManager = visuals.promotionsContainer->Add<HomePromotionsManager>();
  // Taking UNVISIBLE_X_POS off the parent's x puts a child at that x at -115 from the right edge,
  // in line with the promotions. The home's own slide brings the child to x 0.
  const float sliderX = -kColumnInset - NextGameSliderManager::UNVISIBLE_X_POS;
  nextGameSliderManager = kit::Group(header, {.anchor = Anchor::Right, .at = {sliderX, 0}})
                              .Add<NextGameSliderManager>();
}

void HomeManager::BuildBottomPanel(Node& panel) {
  homeTasksManager = Placed(panel.Add<HomeTasksManager>(), {.at = kTasksButton});
  // Shares the spot of the tasks button and starts inactive, so that the two do not lie on each
  // other.
  auto& league = Placed(panel.Add<VIPLeagueButtonManager>(), {.at = kTasksButton, .active = false});
  // One widget under two references: the first is used to animate won dice, the second to enable
  // the press during onboarding.
  vIPHomeManager->vipLeagueButtonManager = league;
  vIPHomeManager->vipBtn = league;
  homeFansManager = Placed(panel.Add<HomeFansManager>(), {.at = kFansButton});
  homePlayManager = Placed(panel.Add<HomePlayManager>(), {.at = kDeck});

  // The deck's press is left out, since ToggleHomeInteraction sets it by a rule of its own. The
  // league button is listed even while inactive, so its state already matches the lock when it
  // appears.
  buttonsToLock.insert(buttonsToLock.end(),
                       {homeTasksManager->tasksButton, homeFansManager->fansButton, league});
}

}  // namespace mm
