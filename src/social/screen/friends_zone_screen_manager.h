/*
 * Holds what ties the friends tab together: the nodes made by Build, the managers for its parts,
 * and the flags and tasks that outlast a single call. Outside code shows or hides the tab, asks
 * for sections to be refreshed and listens to FeedUpdated, while the private handlers answer
 * events from panels, data and rounds. The node and view types are held by reference, so forward
 * declarations are enough here.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"
#include "social/screen/friends_zone_panel_types.h"

namespace mm {

class BattleStatusPrefab;
class EventsIntroMessageView;
class FriendsZoneFriendPanelView;
class FriendsZoneOnboardingManager;
class FriendsZonePanelView;
class FriendsZonePopupPanel;
class FriendsZoneSectionsManager;
class FriendsZoneSoundManager;
class NestedScrollView;
class Text;
struct RunningBattle;
namespace kit {
class PushButton;
}  // namespace kit

// The friends tab: the feed of gifts, challenges and requests, the friends and the suggestions,
// built once its onboarding is over and rebuilt as the social services report changes.
class FriendsZoneScreenManager : public Node, public IMainScreen {
 public:
  static constexpr int kNoSuggestionsDelayMs = 1500;
  // Time between the results view going up and the sections being rebuilt.
  static constexpr int kResultsRebuildDelayMs = 1000;

  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }
  void ShowIntroMessage();
  void OnCtaButtonClicked();
  void OnFacebookConnectionsChanged(bool isSuccess);
  void OnBackdoorUnlock();
  // A false flag leaves that part's panels and counters untouched; the feed covers gifts,
  // challenges and requests together.
  void UpdateSections(bool updateFeed, bool updateFriends, bool updateSuggestions);

  FriendsZoneSoundManager& SoundManager() const { return *_friendsZoneSoundManager; }
  FriendsZoneSectionsManager& Sections() const { return *_sectionsManager; }
  NestedScrollView& List() const { return *_scrollRect; }
  bool IsInitialization() const { return _isInitialization; }

  // With the number of feed panels, after each feed update.
  Event<int> FeedUpdated;

 private:
  void Build() override;
  void BuildHeader();
  Node& BuildList();
  void OnStart() override;
  void AdjustByOnboardingState();
  void OnOnboardingStep(bool isLastStep);
  void SetData(bool isAfterOnboarding);
  void SubscribeServices();
  void AdjustCtaButton();
  void UpdateFeedMeta();
  void UpdateFriendsMeta();
  Task<> UpdateSuggestionsMeta();
  void OnFriendZoneQueueResponse(const std::vector<bool>& feed);
  void OnGiftSelectionPanelOpened(FriendsZoneFriendPanelView& panel);
  void OnGiftSelectionPanelClosed();
  void OnCheckAndCloseGiftSelectionPopup();
  void OnScrollTapped();
  void OnPanelRequiresPopupVerification(FriendsZoneEraseActionState state,
                                        FriendsZonePanelView& panel);
  void OnIntroMessageClosed();
  void OnRoundStarted();
  void OnRoundEnded(std::shared_ptr<RunningBattle> battle, bool hasFailed);
  Task<> ShowRoundResults(std::shared_ptr<RunningBattle> battle, bool hasFailed);
  void OnRoundResultsFinished(bool hasFailed);
  Task<> AdjustTabVisibilityAfterGameEnded();

  Ref<NestedScrollView> _scrollRect;
  // Entry 0 parts the feed from the friends and shows while the feed has panels; entry 1 parts the
  // friends from the suggestions and shows while there are friends.
  Ref<Node> _spaceObjects[2];
  Ref<FriendsZonePopupPanel> _popupPanel;
  Ref<Node> _introParentContainerTransform;
  Ref<EventsIntroMessageView> _eventsIntroMessageView;
  Ref<kit::PushButton> _ctaButton;
  Ref<Node> _headerCtaContainer, _facebookGiftParentContainer, _facebookConnectGiftImage;
  Ref<FriendsZoneSectionsManager> _sectionsManager;
  // Null once the onboarding is over, which is how OnBackdoorUnlock knows that nothing is left to
  // unlock.
  Ref<FriendsZoneOnboardingManager> _onboardingManager;
  Ref<FriendsZoneSoundManager> _friendsZoneSoundManager;
  Ref<Node> _friendsSectionContainer;
  Ref<Text> _numOfAvailableGiftsText, _numOfAvailableChallengesText;
  Ref<Node> _noSuggestionsPanel, _suggestionsHeadline;
  Ref<BattleStatusPrefab> _currentBattleRound;
  // The friend panel whose gift choice is open, or null; opening another closes this one.
  Ref<FriendsZoneFriendPanelView> _currentGiftSelection;
  bool _isScreenOn = false;
  bool _isConnectedToFacebook = false;
  // True through the onboarding and the first full load; SetData clears it for good.
  bool _isInitialization = true;
  // Stays true after the first subscription to OnFriendZoneUpdate, so that no second one is made.
  bool _subscribedToUpdates = false;
  // Kept as members so that the waits go on after the calls that started them return.
  Task<> _suggestionsMeta, _results, _afterGame;
};

}  // namespace mm
