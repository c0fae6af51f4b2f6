/*
 * Declares a friend's card, which turns the signals of its gift and challenge buttons into events
 * that the surrounding screen can listen to. The buttons are also reachable directly through
 * accessors.
 */
#pragma once

#include <functional>

#include "social/screen/friends_zone_panel_view.h"

namespace mm {

class Animator;
class FriendChallengeButtonManager;
class FriendGiftButtonManager;

// A friend in the friends section, with the gift and challenge buttons.
class FriendsZoneFriendPanelView : public FriendsZonePanelView {
 public:
  FriendsZoneFriendPanelView() : FriendsZonePanelView(FriendsZonePanelType::Friend) {}

  void SetPanelData(const SocialUser& userData);
  void OnEraseClicked() override;
  void EraseActionSubmitted() override;
  void CheckAndCloseGiftSelectionPopup();
  // Dereferences a reference that BuildBody fills, so call this and ChallengeButton only after the
  // body is built.
  FriendGiftButtonManager& GiftButton() const { return *_friendGiftButtonManager; }
  FriendChallengeButtonManager& ChallengeButton() const {
    return *_friendProfileChallengeButtonManager;
  }

  // True when this panel opens a game choice, false once a game was chosen.
  Event<bool> InteractionToggle;
  Event<FriendsZoneFriendPanelView&> GiftSelectionOpened;
  Event<> GiftSelectionClosed;
  Event<> GiftSent;
  // Carries the function that opens the game choice; nothing opens until a listener calls it.
  Event<std::function<void()>> GameSelectionClicked;
  Event<> GameSelectionClosed;
  Event<> GameSelected;

 private:
  void BuildBody(Node& body) override;
  void OnStart() override;
  void OnGiftSent();
  void OnGameSelectionClicked(std::function<void()> openGameSelection);
  void OnGameSelected();

  Ref<Node> _newRibbon;
  Ref<Animator> _animationController;
  Ref<Text> _giftRewardValueText;
  // Where the sent gift flies to, at the same spot as the friend's badge.
  Ref<Node> _cardAGiftAnimationTargetTransform;
  Ref<FriendGiftButtonManager> _friendGiftButtonManager;
  Ref<FriendChallengeButtonManager> _friendProfileChallengeButtonManager;
};

}  // namespace mm
