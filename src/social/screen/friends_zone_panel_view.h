#pragma once

#include "core/settings/social_user.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "social/screen/friends_zone_panel_types.h"

namespace mm {

class BadgeWithFlag;
class FriendsZoneSoundManager;
class Image;
class Text;
namespace kit {
class PushButton;
}

// One card of the friends tab. It slides in from the left, and leaves by sliding out and closing
// the gap it leaves in its list.
class FriendsZonePanelView : public Node {
 public:
  // Local x of the body's middle from the panel's left edge.
  static constexpr float VISIBLE_X_POS = 535;
  static constexpr float HIDDEN_X_POS = -800;
  static constexpr float HIDDEN_RIGHT_X_POS = 1800;
  static constexpr float kWidth = 2 * VISIBLE_X_POS;
  static constexpr float kHeight = 250;

  explicit FriendsZonePanelView(FriendsZonePanelType type) : _friendsZonePanelType(type) {}

  void SetFriendProfileData(const SocialUser& userData);
  const SocialUser& SocialData() const { return _socialData; }
  FriendsZonePanelType PanelType() const { return _friendsZonePanelType; }

  virtual void ShowPanel(bool animateToList);
  virtual void OnEraseClicked();
  virtual void EraseActionSubmitted();
  virtual Task<> TweenIntoList();

  // Returns at once; the exit runs on.
  void RemoveFromList(bool isErased);
  void ToggleInteraction(bool interactable) { IsNotInteractable = !interactable; }
  void InvokeEraseActionRequest(FriendsZoneEraseActionState state);

  bool IsPositioned() const { return _isPositioned; }
  bool IsRemoving() const { return _isRemoving; }
  Node& Body() const { return *_containerToAnimate; }

  bool IsNotInteractable = true;

  Event<FriendsZonePanelType, FriendsZonePanelView&> RemovingFromList;
  Event<FriendsZoneEraseActionState, FriendsZonePanelView&> VerificationNeeded;

 protected:
  void Build() override;
  // The card's own content, on `body`, which is kWidth x kHeight with its origin in the middle.
  virtual void BuildBody(Node& body) = 0;
  void MarkPositioned();
  FriendsZoneSoundManager& Sounds() const;

  // Common pieces for the bodies.
  Image& AddCard(Node& body);
  BadgeWithFlag& AddFriendBadge(Node& body, Vec2 at);
  Text& AddFriendName(Node& body, Vec2 at, float width);
  kit::PushButton& AddEraseButton(Node& body);

  // The exit's steps, which a collected gift also takes.
  Task<> TweenOutHorizontally(bool isErased);
  Task<> TweenContainerMinHeight();
  void NotifyTabManagerOnRemoveAndDestroy();

  Ref<kit::PushButton> _eraseButton;
  Ref<BadgeWithFlag> _friendBadge;
  Ref<Text> _friendName;
  Ref<Node> _friendOnlineBadge;

 private:
  Task<> Exit(bool isErased);
  void SetContainerMinHeightValue(float height) { SetHeight(height); }

  FriendsZonePanelType _friendsZonePanelType;
  Ref<Node> _containerToAnimate;
  SocialUser _socialData;
  Task<> _exit, _slideIn;
  bool _isRemoving = false;
  bool _isPositioned = false;
  bool _isInitialized = false;
};

}  // namespace mm
