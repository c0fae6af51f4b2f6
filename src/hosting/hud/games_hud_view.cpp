/*
 * Builds the nodes of the top bar and the header of a friend challenge. The five counters are
 * created up front, hidden, inside one section, and SetData or SetVozozIdurMode later shows the
 * ones a level needs. Contents hang from a group moved down by the safe area's top inset, while
 * the backing picture grows by that inset to fill the space above.
 */
#include "core/content/asset_downloader.h"
#include "home/widgets/ui_badge.h"
#include "hosting/decor/character.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

// Measured from the top of the safe area.
constexpr float kBoxY = -158;
// The middle of the second row, which runs from kBarHeight (290) to kHeightWithStreak (390).
constexpr float kStreakY = -340;
constexpr float kBoxHeight = 186;
constexpr float kMovesFontSize = 108;

struct BoxPlace {
  float x, width;
};

constexpr BoxPlace kGoalBox{-6, 510};
constexpr BoxPlace kMovesBox{388, 236};
// Spans both narrow boxes: with x as the centre, the goal box runs from -261 to 249, the moves box
// from 270 to 506, and this one from -261 to 505.
constexpr BoxPlace kWideBox{122, 766};
// A lone counter takes the whole room beside the portrait, as lone goals do.
constexpr BoxPlace kLoneMovesBox = kWideBox;

// A hidden counter of class `T` on a cream box with a pink tab.
template <class T, class... Args>
T& AddBoxed(Node& section, const char* title, BoxPlace place, Args... args) {
  auto& counter = Placed(section.Add<T>(args...), {.at = {place.x, kBoxY - 4},
                                                   .width = place.width - 40,
                                                   .height = kBoxHeight,
                                                   .active = false});
  // A child of the counter, so both show and hide together. Its 4 up cancels the counter's 4 down,
  // which puts the box on kBoxY.
  auto& box =
      kit::Picture(counter, "hud/box", {.at = {0, 4}, .width = place.width, .height = kBoxHeight});
  // Puts the box behind the content that the counter already has.
  box.SetIndexInParent(0);
  auto& tab = kit::Picture(box, "hud/tab",
                           {.anchor = Anchor::Top, .at = {0, 6}, .width = 190, .height = 66});
  kit::Label(tab, title, kit::TitleText(36), {.at = {0, 4}});
  return counter;
}

}  // namespace

void GamesHUDManager::Build() {
  Stretch();
  SetSortOrder(game_order::kHud);
  const float notch = Display().SafeInsets().top;
  auto& backing = kit::Picture(
      *this, "hud/top_bar",
      {.anchor = Anchor::Top, .width = 1, .height = kBarHeight + notch, .pivot = Anchor::Top});
  backing.StretchWidth();

  _bar = kit::Group(*this, {.anchor = Anchor::Top, .at = {0, -notch}});
  _portrait = kit::Group(*_bar, {.at = {-402, -148}});
  characterContainer = _portrait->Add<InGameCharacterAnimationController>();
  BuildCounters(*_bar);
  streakBarManager =
      Placed(_bar->Add<GameStreakContainerManager>(), {.at = {0, kStreakY}, .active = false});
}

void GamesHUDManager::BuildCounters(Node& bar) {
  using Goals = GameGoalContainerManager;
  using Moves = GameMovesContainerManager;
  Node& section = kit::Group(bar);
  goalSectionCanvas = section;
  goalContainerSmall = AddBoxed<Goals>(section, "Goal", kGoalBox);
  goalContainerBig = AddBoxed<Goals>(section, "Goal", kWideBox);
  movesContainerSmall = AddBoxed<Moves>(section, "Moves", kMovesBox, kMovesFontSize);
  movesContainerBig = AddBoxed<Moves>(section, "Moves", kLoneMovesBox, kMovesFontSize);
  // Same place as movesContainerBig, but a node of its own, since IsVozozIdurMode tells the
  // layouts apart by which counter is active.
  vozozIdurMode = AddBoxed<Moves>(section, "Moves", kLoneMovesBox, kMovesFontSize);
}

void GamesHUDManager::ShowFriendsChallengeHeader() {
  characterContainer->SetActive(false);
  constexpr float kDiameter = InGameCharacterAnimationController::kDiameter;
  Image& blank = FramedPortrait(*_portrait, "", {.width = kDiameter});
  auto& window =
      kit::Group(*blank.Parent(), {.width = kDiameter * 0.9f, .height = kDiameter * 0.9f});
  // Half the window's side, so the square is clipped to a circle: a diameter of 200 would give a
  // window of 180 and a radius of 90.
  window.ClipChildren(kDiameter * 0.45f);
  const SocialUser& opponent = Get<PlatformGames>().FriendsChallengeUsers.second;
  auto& picture =
      kit::Picture(window, FriendAvatar(*this, opponent.userId), {.width = kDiameter * 0.9f});
  kit::Label(*_portrait, "VS", kit::GoldText(60), {.at = {78, -84}});

  // The avatar set above stays unless the opponent shows a picture of their own.
  if (opponent.showAvatar) Get<AssetDownloader>().SetImageFromUrl(opponent.avatarUrl, picture);
}

}  // namespace mm
