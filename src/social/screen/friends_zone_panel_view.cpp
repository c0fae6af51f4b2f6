/*
 * Gives the cards of the friends tab their shared pieces, their entrance and their exit. The body
 * sits in an inner container that slides, while the panel itself holds the place in the list. A
 * card starts out of sight and deaf to its erase button, and becomes interactable once ShowPanel
 * has put it in position. RemoveFromList starts the exit, which ends by telling the listeners and
 * destroying the panel.
 */
#include "social/screen/friends_zone_panel_view.h"

#include "home/widgets/badge_with_flag.h"
#include "kit/kit.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sound_manager.h"

namespace mm {
namespace {

constexpr float kSlideInSeconds = 0.6f;
constexpr float kSlideInDelay = 0.25f;
constexpr float kSlideOutSeconds = 0.4f;
constexpr float kCollapseSeconds = 0.48f;
constexpr float kCollapseDelay = 0.3f;
constexpr int kExitMs = 1000;
constexpr float kCardWidth = 1010;
constexpr float kCardHeight = 226;
constexpr float kBadgeScale = 0.8f;

}  // namespace

void FriendsZonePanelView::Build() {
  SetSize({kWidth, kHeight});
  // With its middle at -800 and half its width being 535, the body's right edge starts at -265,
  // wholly left of the panel.
  _containerToAnimate = kit::Group(
      *this, {.anchor = Anchor::Left, .at = {HIDDEN_X_POS, 0}, .width = kWidth, .height = kHeight});
  BuildBody(*_containerToAnimate);
}

Image& FriendsZonePanelView::AddCard(Node& body) {
  return kit::Panel(body, kit::Surface::White, {.width = kCardWidth, .height = kCardHeight});
}

BadgeWithFlag& FriendsZonePanelView::AddFriendBadge(Node& body, Vec2 at) {
  _friendBadge = Placed(body.Add<BadgeWithFlag>(), {.at = at, .scale = kBadgeScale});
  _friendOnlineBadge = kit::Picture(*_friendBadge, "social/online_dot",
                                    {.at = {-62, 62}, .width = 44, .active = false});
  return *_friendBadge;
}

Text& FriendsZonePanelView::AddFriendName(Node& body, Vec2 at, float width) {
  _friendName = kit::Label(body, "", kit::InkText(54).Aligned(Align::Start),
                           {.at = at, .width = width, .height = 70, .pivot = Anchor::Left});
  return *_friendName;
}

kit::PushButton& FriendsZonePanelView::AddEraseButton(Node& body) {
  _eraseButton = kit::CloseButton(
      body, {.name = "EraseButton", .anchor = Anchor::TopRight, .at = {-52, -34}, .width = 64});
  // It has no click sound of its own, because OnEraseClicked plays the erase sound.
  _eraseButton->SetClickSound({});
  _eraseButton->OnClick([this] {
    if (!IsNotInteractable) OnEraseClicked();
  });
  return *_eraseButton;
}

void FriendsZonePanelView::SetFriendProfileData(const SocialUser& userData) {
  _socialData = userData;
  SetName("User" + std::to_string(userData.userId));
  // Name and badge are filled on the first call only. Later calls refresh the stored user, the
  // node's name and the online dot.
  if (!std::exchange(_isInitialized, true)) {
    if (_friendName) _friendName->SetText(userData.name);
    if (_friendBadge) _friendBadge->SetBadgeData(userData);
  }
  if (_friendOnlineBadge) _friendOnlineBadge->SetActive(userData.isOnline);
}

void FriendsZonePanelView::ShowPanel(bool animateToList) {
  if (animateToList) {
    _slideIn = TweenIntoList();
  } else if (!_isPositioned) {
    _containerToAnimate->SetX(VISIBLE_X_POS);
    MarkPositioned();
  }
}

Task<> FriendsZonePanelView::TweenIntoList() {
  // The card becomes interactable only after the whole slide: 0.25 seconds of delay and 0.6 of
  // movement.
  co_await Animate(*_containerToAnimate)
      .MoveXTo(VISIBLE_X_POS, kSlideInSeconds)
      .SetDelay(kSlideInDelay)
      .SetEase(Ease::OutBack);
  MarkPositioned();
}

void FriendsZonePanelView::MarkPositioned() {
  _isPositioned = true;
  IsNotInteractable = false;
}

void FriendsZonePanelView::OnEraseClicked() {
  Sounds().PlayCardErase();
  EraseActionSubmitted();
}

void FriendsZonePanelView::EraseActionSubmitted() { RemoveFromList(true); }

void FriendsZonePanelView::InvokeEraseActionRequest(FriendsZoneEraseActionState state) {
  VerificationNeeded.Raise(state, *this);
}

void FriendsZonePanelView::RemoveFromList(bool isErased) {
  // Only the first call passes. A second exit would raise RemovingFromList again for the same
  // card.
  if (std::exchange(_isRemoving, true)) return;
  IsNotInteractable = true;
  if (_eraseButton) _eraseButton->SetInteractable(false);
  VerificationNeeded.Clear();
  _exit = Exit(isErased);
}

// While the tab is hidden the panel goes at once, inside the caller's update.
Task<> FriendsZonePanelView::Exit(bool isErased) {
  const auto screen = Find<FriendsZoneScreenManager>();
  if (screen && screen->IsScreenVisibilityOn()) {
    // A slide-in still running would pull the container against the slide out.
    _slideIn.Stop();
    // Neither tween is awaited, so they overlap: the slide ends at 0.4 seconds, and the collapse
    // runs from 0.3 to 0.78. The one-second wait outlasts both before the panel is destroyed.
    TweenOutHorizontally(isErased);
    TweenContainerMinHeight();
    co_await WaitMs(kExitMs);
  }
  NotifyTabManagerOnRemoveAndDestroy();
}

Task<> FriendsZonePanelView::TweenOutHorizontally(bool isErased) {
  co_await Animate(*_containerToAnimate)
      .MoveXTo(isErased ? HIDDEN_X_POS : HIDDEN_RIGHT_X_POS, kSlideOutSeconds)
      .SetEase(Ease::InBack);
}

Task<> FriendsZonePanelView::TweenContainerMinHeight() {
  co_await AnimateValue(Size().y, 0, kCollapseSeconds,
                        [this](float height) { SetContainerMinHeightValue(height); })
      .SetDelay(kCollapseDelay)
      .SetEase(Ease::OutSine);
}

void FriendsZonePanelView::NotifyTabManagerOnRemoveAndDestroy() {
  // Raised before Destroy, so that listeners are handed a panel that has not been destroyed yet.
  RemovingFromList.Raise(_friendsZonePanelType, *this);
  Destroy();
}

FriendsZoneSoundManager& FriendsZonePanelView::Sounds() const {
  // Call this only while the scene has a screen manager, as the result of Find is used directly.
  return Find<FriendsZoneScreenManager>()->SoundManager();
}

}  // namespace mm
