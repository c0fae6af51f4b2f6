/*
 * Matches the friends tab's panels with the lists held by the data managers. For all kinds but
 * gifts, an update first removes the panels whose entry is gone; then it refreshes the panels
 * found by key and creates the missing ones, keeping one vector per kind. A panel that leaves
 * reports through RemovingFromList, which takes it out of its vector and starts another update, so
 * the _isUpdating flags keep a section from being entered again while it is being walked. Panel
 * events that concern the whole screen are raised again as this class's own.
 */
#include "social/screen/friends_zone_sections_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "platform/lists.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/panels/challenge_panel_view.h"
#include "social/panels/friend_panel_view.h"
#include "social/panels/gift_panel_view.h"
#include "social/panels/request_panel_view.h"
#include "social/panels/suggestion_panel_view.h"
#include "social/profile/friend_profile.h"
#include "social/screen/friends_zone_panels_factory.h"
#include "social/screen/friends_zone_screen_manager.h"

namespace mm {
namespace {

// Returns the first panel with the key, passing over null references. An empty result tells the
// caller to create a panel.
template <class Panel, class KeyOf>
Ref<Panel> FindPanel(const std::vector<Ref<Panel>>& panels, int key, KeyOf keyOf) {
  for (const Ref<Panel>& panel : panels) {
    if (panel && keyOf(*panel) == key) return panel;
  }
  return {};
}

// Friends, requests and suggestions are told apart by user, gifts by gift id, so two gifts from
// one sender are two entries.
int UserKey(const FriendsZonePanelView& panel) { return panel.SocialData().userId; }
int GiftKey(const FriendsZoneGiftPanelView& panel) { return panel.GiftData().giftId; }
int BattleKey(const FriendsZoneChallengePanelView& panel) {
  // A panel that holds no battle answers 0 instead of reaching through a null pointer.
  return panel.RunningBattleData() ? panel.RunningBattleData()->battleId : 0;
}

template <class Panel>
void RemovePanelFromMatchedList(std::vector<Ref<Panel>>& panels, const FriendsZonePanelView& item) {
  // Compares addresses and not keys, so exactly the panel that reported goes. Null references
  // found on the way are swept out too.
  std::erase_if(panels, [&](const Ref<Panel>& panel) { return !panel || &*panel == &item; });
}

// One more than the entry's place in its list, so that a new panel lands beside its neighbours.
template <class List, class Test>
int SiblingIndexOf(const List& list, Test isEntry) {
  // An entry at index 0 gives 1 and one at index 2 gives 3. A missing entry gives -1, which the
  // factory takes as no position.
  const auto found = std::ranges::find_if(list, isEntry);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin()) + 1;
}

FriendsZoneChallengeState GetBattlePanelState(const RunningBattle& battle) {
  return battle.isCompleted ? FriendsZoneChallengeState::Results
                            : FriendsZoneChallengeState::MyTurn;
}

// Relies on the order in which CARD_TYPE is declared: both ends count, and a type placed outside
// them gets no gift panel.
bool IsCardType(CARD_TYPE type) { return type >= CARD_TYPE::REGULAR && type <= CARD_TYPE::DIAMOND; }

}  // namespace

bool FriendsZoneSectionsManager::IsScreenOn() const {
  return _screenManager.IsScreenVisibilityOn();
}

// Panels made while the tab is hidden, or during the first load, appear in place without
// animation.
bool FriendsZoneSectionsManager::ShowsNewPanelsAnimated() const {
  return IsScreenOn() && !_isInitialization;
}

// The flag holds for this call alone: while it is true the removal passes do nothing and new
// panels are added last, without animation. InitLists makes the factory, so a call that
// initializes must come before one that creates panels.
void FriendsZoneSectionsManager::UpdateSections(bool updateFeed, bool updateFriends,
                                                bool updateSuggestions, bool isInitialization) {
  if (!Get<DataManager>().friendsManager) return;
  _isInitialization = isInitialization;
  if (isInitialization) InitLists();
  if (updateFeed) UpdateFeedSection();
  if (updateFriends) UpdateFriendsSection();
  if (updateSuggestions) UpdateFriendsSuggestionSection();
  _isInitialization = false;
}

// A second initialization, at the end of the onboarding, keeps the panels that an update made
// meanwhile, so that the lists still match what is on screen.
void FriendsZoneSectionsManager::InitLists() {
  if (!_panelsFactory) _panelsFactory = Make<FriendsZonePanelsFactory>();
  // A second initialization ends here, so that a gift sent from the profile panel is not handled
  // twice.
  if (std::exchange(_subscribedToProfile, true)) return;
  if (const auto main = Find<MainSceneManager>()) {
    main->FriendProfilePanel().GiftSent.Subscribe(*this, &FriendsZoneSectionsManager::OnGiftSent);
  }
}

void FriendsZoneSectionsManager::UpdateFeedSection() {
  UpdateGifts();
  UpdateChallenges();
  UpdateFriendsRequests();
}

// Gifts have no removal pass: their panels leave _gifts by raising RemovingFromList.
void FriendsZoneSectionsManager::UpdateGifts() {
  if (!Get<DataManager>().GiftManager->CurrentUserGifts().empty()) UpdateGiftsPanels();
}

// Removing a panel can come straight back here: RemoveFromList leads to OnPanelRemoveFromList, and
// that calls UpdateSections. The flag turns the inner call away, so no second pass starts inside
// the first. Removal runs before the test for an empty list, so that the last panel goes when the
// last battle does.
void FriendsZoneSectionsManager::UpdateChallenges() {
  if (std::exchange(_isUpdatingChallenges, true)) return;
  CheckForChallengesRemoval();
  if (!Get<DataManager>().battleManager->battlesList().empty()) UpdateChallengesPanels();
  _isUpdatingChallenges = false;
}

// Guarded and ordered as UpdateChallenges is, for the same reasons.
void FriendsZoneSectionsManager::UpdateFriendsRequests() {
  if (std::exchange(_isUpdatingFriendsRequests, true)) return;
  CheckForFriendsRequestsRemoval();
  if (!Get<DataManager>().friendsManager->requestsList().empty()) UpdateFriendsRequestsPanels();
  _isUpdatingFriendsRequests = false;
}

// Friends are the one kind whose whole section is switched, headline included. It is switched on
// before new panels are made inside it, and off when the list is empty, though the removal pass
// still runs then.
void FriendsZoneSectionsManager::UpdateFriendsSection() {
  if (std::exchange(_isUpdatingFriends, true)) return;
  const auto& friends = Get<DataManager>().friendsManager->friendsList();
  _containers.friendsSection->SetActive(!friends.empty());
  CheckForFriendsRemoval();
  if (!friends.empty()) UpdateFriendsPanels();
  _isUpdatingFriends = false;
}

void FriendsZoneSectionsManager::UpdateFriendsSuggestionSection() {
  if (std::exchange(_isUpdatingFriendsSuggestions, true)) return;
  CheckForSuggestionsRemoval();
  if (!Get<DataManager>().friendsManager->suggestionsList().empty()) {
    UpdateFriendsSuggestionsPanels();
  }
  _isUpdatingFriendsSuggestions = false;
}

// Removal passes. They walk copies: a panel that leaves while the tab is hidden is gone at once.

void FriendsZoneSectionsManager::CheckForChallengesRemoval() {
  if (_challenges.empty() || _isInitialization) return;
  const BattleList battles = Get<DataManager>().battleManager->battlesList();
  // OnPanelRemoveFromList erases from _challenges, which would invalidate the iterators of a loop
  // over the member itself.
  for (const auto& panel : std::vector(_challenges)) {
    // A card whose round or results are showing would take them with it.
    if (!panel || panel->IsShowingRound() ||
        Has(battles, BattleKey(*panel), [](const auto& b) { return b->battleId; })) {
      continue;
    }
    // Locked before its exit starts, so that a panel on its way out takes no more input.
    panel->IsNotInteractable = true;
    panel->RemoveFromList(true);
  }
}

// A panel leaves when its user is missing from the requests and present among the friends. If user
// 7's request is accepted, 7 moves from one list to the other and the panel goes.
void FriendsZoneSectionsManager::CheckForFriendsRequestsRemoval() {
  if (_requests.empty() || _isInitialization) return;
  FriendsManager& friends = *Get<DataManager>().friendsManager;
  const std::vector<SocialUser> requests = friends.requestsList();
  for (const auto& panel : std::vector(_requests)) {
    if (!panel || Has(requests, UserKey(*panel), &SocialUser::userId)) continue;
    // A request withdrawn without a friendship keeps its panel.
    if (!friends.GetFriendByUserId(UserKey(*panel))) continue;
    panel->IsNotInteractable = true;
    panel->RemoveFromList(true);
  }
}

// Panels are compared by user id alone, so a friend whose other data has changed keeps the panel,
// and UpdateFriendsPanels refreshes it afterwards.
void FriendsZoneSectionsManager::CheckForFriendsRemoval() {
  if (_friends.empty() || _isInitialization) return;
  const std::vector<SocialUser> friends = Get<DataManager>().friendsManager->friendsList();
  for (const auto& panel : std::vector(_friends)) {
    if (!panel || Has(friends, UserKey(*panel), &SocialUser::userId)) continue;
    panel->IsNotInteractable = true;
    panel->RemoveFromList(true);
  }
}

void FriendsZoneSectionsManager::CheckForSuggestionsRemoval() {
  if (_suggestions.empty() || _isInitialization) return;
  const std::vector<SocialUser> suggestions = Get<DataManager>().friendsManager->suggestionsList();
  for (const auto& panel : std::vector(_suggestions)) {
    // A panel that reports itself as just added is left alone, even when its user is no longer
    // suggested.
    if (!panel || panel->IsJustAdded() || Has(suggestions, UserKey(*panel), &SocialUser::userId)) {
      continue;
    }
    panel->IsNotInteractable = true;
    panel->RemoveFromList(true);
  }
}

// Creation and refresh passes. A panel is found by its key even while initializing, so that no
// entry ever gets two.

void FriendsZoneSectionsManager::UpdateGiftsPanels() {
  DataManager& hub = Get<DataManager>();
  const std::vector<CardGift> gifts = hub.GiftManager->CurrentUserGifts();
  for (const CardGift& gift : gifts) {
    const auto sender = hub.friendsManager->GetFriendByUserId(gift.userId);
    // Gifts from someone who is not a friend, or of a type outside the card range, are passed
    // over. The list is walked again at each update, so such a gift can still get its panel once
    // the sender is known.
    if (!sender || !IsCardType(gift.type)) continue;
    if (const auto panel = FindPanel(_gifts, gift.giftId, &GiftKey)) {
      panel->SetPanelData(*sender, gift, *_containers.giftAnimParent);
      // False shows the panel without animation: it is already on screen and has just been given
      // new data.
      panel->ShowPanel(false);
      continue;
    }
    // During initialization the panels are made in list order, so adding each one last already
    // keeps that order. The first panel of an empty list has no neighbours to be placed among.
    const int index = _gifts.empty() || _isInitialization
                          ? -1
                          : SiblingIndexOf(gifts, [&](const CardGift& other) {
                              return other.userId == gift.userId;
                            });
    CreateAndAddGiftPanel(*sender, gift, index);
  }
}

void FriendsZoneSectionsManager::UpdateChallengesPanels() {
  DataManager& hub = Get<DataManager>();
  const BattleList battles = hub.battleManager->battlesList();
  for (const auto& battle : battles) {
    const auto opponent = hub.friendsManager->GetFriendByUserId(battle->opponentId);
    if (!opponent) continue;
    if (const auto panel = FindPanel(_challenges, battle->battleId, &BattleKey)) {
      // State and game are passed again along with the battle, so one completed since the last
      // update turns the same panel from MyTurn to Results.
      panel->SetPanelData(*opponent, battle, GetBattlePanelState(*battle), battle->game);
      panel->ShowPanel(false);
      continue;
    }
    const int index = _challenges.empty() || _isInitialization
                          ? -1
                          : SiblingIndexOf(battles, [&](const auto& other) {
                              return other->battleId == battle->battleId;
                            });
    CreateAndAddChallengePanel(*opponent, battle, index);
  }
}

void FriendsZoneSectionsManager::UpdateFriendsRequestsPanels() {
  const std::vector<SocialUser> requests = Get<DataManager>().friendsManager->requestsList();
  for (const SocialUser& user : requests) {
    // A user who already has a panel is refreshed in place and keeps the position it had, here and
    // in the friends pass.
    if (const auto panel = FindPanel(_requests, user.userId, &UserKey)) {
      panel->SetFriendProfileData(user);
      panel->ShowPanel(false);
      continue;
    }
    const int index = _requests.empty() || _isInitialization
                          ? -1
                          : SiblingIndexOf(requests, [&](const SocialUser& o) {
                              return o.userId == user.userId;
                            });
    CreateAndAddFriendRequestPanel(user, index);
  }
}

void FriendsZoneSectionsManager::UpdateFriendsPanels() {
  const std::vector<SocialUser> friends = Get<DataManager>().friendsManager->friendsList();
  for (const SocialUser& user : friends) {
    if (const auto panel = FindPanel(_friends, user.userId, &UserKey)) {
      panel->SetPanelData(user);
      panel->ShowPanel(false);
      continue;
    }
    const int index =
        _friends.empty() || _isInitialization
            ? -1
            : SiblingIndexOf(friends, [&](const SocialUser& o) { return o.userId == user.userId; });
    CreateAndAddFriendPanel(user, index);
  }
}

void FriendsZoneSectionsManager::UpdateFriendsSuggestionsPanels() {
  const std::vector<SocialUser> suggestions = Get<DataManager>().friendsManager->suggestionsList();
  for (const SocialUser& user : suggestions) {
    if (const auto panel = FindPanel(_suggestions, user.userId, &UserKey)) {
      panel->SetFriendProfileData(user);
      panel->ShowPanel(false);
      continue;
    }
    // No position is worked out, since the factory adds a suggestion last.
    CreateAndAddFriendSuggestionPanel(user);
  }
}

// The panel is wired and stored before it gets data or is shown, so if either step made it leave,
// the handler would be in place and would find it in _gifts. The other creation methods keep this
// order.
void FriendsZoneSectionsManager::CreateAndAddGiftPanel(const SocialUser& sender,
                                                       const CardGift& gift, int childIndex) {
  auto& panel = _panelsFactory->CreateGiftPanel(*_containers.gifts, childIndex);
  WirePanel(panel);
  _gifts.push_back(panel);
  panel.SetPanelData(sender, gift, *_containers.giftAnimParent);
  panel.ShowPanel(ShowsNewPanelsAnimated());
}

void FriendsZoneSectionsManager::CreateAndAddChallengePanel(
    const SocialUser& opponent, const std::shared_ptr<RunningBattle>& battle, int childIndex) {
  // An unfinished battle in round 1 or lower is new: it goes last and childIndex is not used.
  // Round 2, or a first round already completed, makes an ordinary panel at childIndex.
  const bool isNew = battle->currentRound <= 1 && !battle->isCompleted;
  auto& panel = isNew ? _panelsFactory->CreateNewChallengePanel(*_containers.challenges)
                      : _panelsFactory->CreateChallengePanel(*_containers.challenges, childIndex);
  WirePanel(panel);
  WireChallengePanel(panel);
  _challenges.push_back(panel);
  panel.SetPanelData(opponent, battle, GetBattlePanelState(*battle), battle->game);
  panel.ShowPanel(ShowsNewPanelsAnimated());
}

void FriendsZoneSectionsManager::CreateAndAddFriendRequestPanel(const SocialUser& user,
                                                                int childIndex) {
  auto& panel = _panelsFactory->CreateFriendRequestPanel(*_containers.requests, childIndex);
  WirePanel(panel);
  _requests.push_back(panel);
  panel.SetFriendProfileData(user);
  panel.ShowPanel(ShowsNewPanelsAnimated());
}

void FriendsZoneSectionsManager::CreateAndAddFriendPanel(const SocialUser& user, int childIndex) {
  auto& panel = _panelsFactory->CreateFriendPanel(*_containers.friends, childIndex);
  WirePanel(panel);
  // Friend panels need both sets of handlers: the shared one for leaving and their own for gifts,
  // games and questions.
  WireFriendPanel(panel);
  _friends.push_back(panel);
  panel.SetPanelData(user);
  panel.ShowPanel(ShowsNewPanelsAnimated());
}

void FriendsZoneSectionsManager::CreateAndAddFriendSuggestionPanel(const SocialUser& user) {
  auto& panel = _panelsFactory->CreateFriendSuggestionPanel(*_containers.suggestions);
  WirePanel(panel);
  _suggestions.push_back(panel);
  panel.SetFriendProfileData(user);
  panel.ShowPanel(ShowsNewPanelsAnimated());
}

// Needed by each kind of panel. Without it a panel that has left would stay in its vector, and
// later updates would find it by its key and refresh it instead of making a new one.
void FriendsZoneSectionsManager::WirePanel(FriendsZonePanelView& panel) {
  panel.RemovingFromList.Subscribe(*this, &FriendsZoneSectionsManager::OnPanelRemoveFromList);
}

// Gift choices and yes/no questions are raised again for the screen manager, which keeps the open
// choice and the popup. Gifts sent, locking and the choice of a game are dealt with here, because
// they concern the panels in these lists.
void FriendsZoneSectionsManager::WireFriendPanel(FriendsZoneFriendPanelView& panel) {
  panel.GiftSelectionOpened.Subscribe(*this, [this](FriendsZoneFriendPanelView& opened) {
    GiftSelectionPanelOpened.Raise(opened);
  });
  panel.GiftSelectionClosed.Subscribe(*this, [this] { GiftSelectionPanelClosed.Raise(); });
  panel.GiftSent.Subscribe(*this, &FriendsZoneSectionsManager::OnGiftSent);
  panel.InteractionToggle.Subscribe(*this, &FriendsZoneSectionsManager::OnInteractionToggle);
  panel.GameSelectionClicked.Subscribe(*this,
                                       &FriendsZoneSectionsManager::OnGameSelectionOpenClicked);
  panel.GameSelected.Subscribe(*this, &FriendsZoneSectionsManager::OnGameSelected);
  panel.GameSelectionClosed.Subscribe(*this, &FriendsZoneSectionsManager::OnGameSelectionClosed);
  panel.VerificationNeeded.Subscribe(
      *this, [this](FriendsZoneEraseActionState state, FriendsZonePanelView& asking) {
        PanelRequiresPopupVerification.Raise(state, asking);
      });
}

void FriendsZoneSectionsManager::WireChallengePanel(FriendsZoneChallengePanelView& panel) {
  panel.VerificationNeeded.Subscribe(
      *this, [this](FriendsZoneEraseActionState state, FriendsZonePanelView& asking) {
        PanelRequiresPopupVerification.Raise(state, asking);
      });
  // Shares its handler with the friend panels, so a lock asked for by a challenge holds the
  // friends as well.
  panel.InteractionToggle.Subscribe(*this, &FriendsZoneSectionsManager::OnInteractionToggle);
}

// A new challenge's panel lives in the challenges list, as any challenge's does.
void FriendsZoneSectionsManager::OnPanelRemoveFromList(FriendsZonePanelType panelType,
                                                       FriendsZonePanelView& panel) {
  switch (panelType) {
    case FriendsZonePanelType::Friend:
      RemovePanelFromMatchedList(_friends, panel);
      break;
    case FriendsZonePanelType::FriendRequest:
      RemovePanelFromMatchedList(_requests, panel);
      break;
    case FriendsZonePanelType::FriendSuggestion:
      RemovePanelFromMatchedList(_suggestions, panel);
      break;
    case FriendsZonePanelType::Gift:
      RemovePanelFromMatchedList(_gifts, panel);
      break;
    case FriendsZonePanelType::Challenge:
    case FriendsZonePanelType::NewChallenge:
      RemovePanelFromMatchedList(_challenges, panel);
      break;
  }
  // Comes after the erase, so that the passes no longer find the leaving panel by its key. If the
  // removal began inside a pass, the guard skips that section and the others are still updated.
  UpdateSections(true, true, true, false);
  panel.RemovingFromList.Unsubscribe(*this);
}

// Challenges and friends are locked and released together, whichever panel asked. Gifts, requests
// and suggestions are not affected.
void FriendsZoneSectionsManager::OnInteractionToggle(bool lockInteraction) {
  for (const auto& panel : _challenges) {
    if (panel) panel->IsNotInteractable = lockInteraction;
  }
  for (const auto& panel : _friends) {
    if (panel) panel->IsNotInteractable = lockInteraction;
  }
}

// The first request wins: while a choice is open, a click on another panel does not run its
// callback. The flag is set before the callback, so a click during it is turned away too, and it
// falls when a game is selected or the choice is closed. An open gift choice is closed in either
// case.
void FriendsZoneSectionsManager::OnGameSelectionOpenClicked(
    std::function<void()> openGameSelection) {
  if (!_isChoosingGame) {
    _isChoosingGame = true;
    openGameSelection();
  }
  CheckAndCloseGiftSelectionPopup.Raise();
}

// Refreshing the friends alone is enough to renew their panels after the choice; feed and
// suggestions are not walked.
void FriendsZoneSectionsManager::OnGameSelected() {
  _isChoosingGame = false;
  UpdateSections(false, true, false, false);
}

// The panels locked when the choice opened are given back.
void FriendsZoneSectionsManager::OnGameSelectionClosed() {
  _isChoosingGame = false;
  OnInteractionToggle(false);
}

// Reached from a friend's panel and from the profile panel alike. Calling UpdateGifts directly
// renews the gifts without walking the challenges and requests that a feed update would include.
void FriendsZoneSectionsManager::OnGiftSent() {
  UpdateGifts();
  UpdateSections(false, true, false, false);
}

}  // namespace mm
