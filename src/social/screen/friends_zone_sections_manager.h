/*
 * Declares the owner of five typed panel lists: gifts, friends, challenges, requests and
 * suggestions. UpdateSections is the public way in for refreshes, and OnPanelRemoveFromList is
 * where a single panel is reported for removal. News goes outward through the events, so this
 * class needs no knowledge of who listens. The game selection calls and the update flags are state
 * shared by the whole object, so the sections cannot be treated as fully independent.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "social/screen/friends_zone_panel_types.h"

namespace mm {

struct CardGift;
class FriendsZoneChallengePanelView;
class FriendsZoneFriendPanelView;
class FriendsZoneFriendRequestPanelView;
class FriendsZoneFriendSuggestionPanelView;
class FriendsZoneGiftPanelView;
class FriendsZonePanelView;
class FriendsZonePanelsFactory;
class FriendsZoneScreenManager;
class Node;
struct RunningBattle;
struct SocialUser;

// Where the panels of each kind go, and where collected gift cards fly.
struct FriendsZoneContainers {
  // These seven handles share one type, so a positional initializer with two of them swapped still
  // compiles and puts panels under the wrong node.
  Ref<Node> friendsSection, friends, gifts, challenges, requests, suggestions, giftAnimParent;
};

// Keeps one panel for each entry of the social services' lists: it makes panels for new
// entries, refreshes those that stay and lets those of vanished entries leave.
class FriendsZoneSectionsManager : public Object {
 public:
  // The screen is held by reference and must outlive this object. The containers come by value and
  // are moved into place.
  FriendsZoneSectionsManager(FriendsZoneScreenManager& screen, FriendsZoneContainers containers)
      : _screenManager(screen), _containers(std::move(containers)) {}

  // Four adjacent bools are accepted by the compiler in any order, so check the positions at each
  // call.
  void UpdateSections(bool updateFeed, bool updateFriends, bool updateSuggestions,
                      bool isInitialization);
  // The panel arrives as its general view type while the lists are typed, so the panel type beside
  // it must match the panel.
  void OnPanelRemoveFromList(FriendsZonePanelType panelType, FriendsZonePanelView& panel);
  void OnInteractionToggle(bool lockInteraction);
  void OnGameSelectionOpenClicked(std::function<void()> openGameSelection);
  void OnGameSelected();
  void OnGameSelectionClosed();
  void OnGiftSent();

  // This and the getters below return the live list, not a copy. Adding or erasing a panel can
  // invalidate iterators, so copy the list before a loop whose body may update the sections.
  const std::vector<Ref<FriendsZoneGiftPanelView>>& CurrentGiftsList() const { return _gifts; }
  const std::vector<Ref<FriendsZoneFriendPanelView>>& CurrentFriendsList() const {
    return _friends;
  }
  const std::vector<Ref<FriendsZoneChallengePanelView>>& CurrentChallengesList() const {
    return _challenges;
  }
  const std::vector<Ref<FriendsZoneFriendRequestPanelView>>& CurrentFriendRequestsList() const {
    return _requests;
  }
  const std::vector<Ref<FriendsZoneFriendSuggestionPanelView>>& CurrentFriendsSuggestionsList()
      const {
    return _suggestions;
  }
  bool IsChoosingGame() const { return _isChoosingGame; }

  Event<FriendsZoneFriendPanelView&> GiftSelectionPanelOpened;
  Event<> GiftSelectionPanelClosed;
  Event<> CheckAndCloseGiftSelectionPopup;
  Event<FriendsZoneEraseActionState, FriendsZonePanelView&> PanelRequiresPopupVerification;

 private:
  void InitLists();
  bool IsScreenOn() const;
  void UpdateFeedSection();
  void UpdateGifts();
  void UpdateChallenges();
  void UpdateFriendsRequests();
  void UpdateFriendsSection();
  void UpdateFriendsSuggestionSection();

  void CheckForChallengesRemoval();
  void CheckForFriendsRequestsRemoval();
  void CheckForFriendsRemoval();
  void CheckForSuggestionsRemoval();

  void UpdateGiftsPanels();
  void UpdateChallengesPanels();
  void UpdateFriendsRequestsPanels();
  void UpdateFriendsPanels();
  void UpdateFriendsSuggestionsPanels();

  void CreateAndAddGiftPanel(const SocialUser& sender, const CardGift& gift, int childIndex);
  void CreateAndAddChallengePanel(const SocialUser& opponent,
                                  const std::shared_ptr<RunningBattle>& battle, int childIndex);
  void CreateAndAddFriendRequestPanel(const SocialUser& user, int childIndex);
  void CreateAndAddFriendPanel(const SocialUser& user, int childIndex);
  // Unlike the other four creators, this one takes no child index, so a caller cannot choose the
  // suggestion's position.
  void CreateAndAddFriendSuggestionPanel(const SocialUser& user);

  void WirePanel(FriendsZonePanelView& panel);
  void WireFriendPanel(FriendsZoneFriendPanelView& panel);
  void WireChallengePanel(FriendsZoneChallengePanelView& panel);
  bool ShowsNewPanelsAnimated() const;

  FriendsZoneScreenManager& _screenManager;
  FriendsZoneContainers _containers;
  // The constructor does not set this, so it has to be filled before the first panel is made.
  Ref<FriendsZonePanelsFactory> _panelsFactory;
  std::vector<Ref<FriendsZoneGiftPanelView>> _gifts;
  std::vector<Ref<FriendsZoneFriendPanelView>> _friends;
  std::vector<Ref<FriendsZoneChallengePanelView>> _challenges;
  std::vector<Ref<FriendsZoneFriendRequestPanelView>> _requests;
  std::vector<Ref<FriendsZoneFriendSuggestionPanelView>> _suggestions;
  bool _isInitialization = false;
  bool _subscribedToProfile = false;
  bool _isChoosingGame = false;
  // Friends, challenges, requests and suggestions have an updating flag each; gifts have none.
  bool _isUpdatingFriends = false;
  bool _isUpdatingChallenges = false;
  bool _isUpdatingFriendsRequests = false;
  bool _isUpdatingFriendsSuggestions = false;
};

}  // namespace mm
