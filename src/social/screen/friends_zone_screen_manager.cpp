/*
 * Runs the friends tab: it builds the header, the scrolling list and the overlays, and fills the
 * list once onboarding allows it. Build hands the list's columns to the sections manager, and
 * OnStart then either loads everything or leaves most of the tab hidden until the onboarding ends.
 * From then on, events from the panels, the friends data and the challenge rounds lead to
 * UpdateSections, which has the panels refreshed first and then fits the counters, spacers and
 * placeholder to the new lists. _isInitialization stays true until the first full load is over and
 * changes how that load behaves.
 */
#include "social/screen/friends_zone_screen_manager.h"

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/tab_header_view.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/messages/events_intro_message_view.h"
#include "social/battles/battle_manager.h"
#include "social/battles/controls/battle_status_prefab.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/controls/friend_gift_button_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/panels/friend_panel_view.h"
#include "social/screen/friends_zone_onboarding_manager.h"
#include "social/screen/friends_zone_popup_panel.h"
#include "social/screen/friends_zone_sections_manager.h"
#include "social/screen/friends_zone_sound_manager.h"
#include "social/screen/nested_scroll_view.h"

namespace mm {
namespace {

// Used twice: as the height of the header strip and in the list's top margin, which keeps the rows
// clear of that strip.
constexpr float kCtaHeight = 170;
constexpr float kSpacerHeight = 40;
// How far from its place a section's row draws: a row slides out sideways and punches its scale by
// a twentieth, and stays in its own band up and down.
constexpr float kRowReach = 250;
// Only the log sees it.
constexpr char kRoundLockName[] = "OnRoundStarted";
constexpr char kIntroText[] =
    "Win rounds in challenges to collect\n\u201CYour Move\u201D event rewards!";

// A list of suggestions or friends runs far below the window, and its rows there were a third of
// what every frame of the zone gathered and batched: those out of reach of the window are neither
// drawn nor touched.
Column& Section(Node& parent, std::string name) {
  auto& column = parent.Add<Column>(LayoutOptions{.spacing = 0});
  column.SetName(std::move(name));
  column.LeaveOutFarChildren(kRowReach);
  return column;
}

// Returns the row and not the label, so that a caller can hide the whole headline, as the
// onboarding does with the one for suggestions.
Node& Headline(Node& parent, const std::string& text) {
  Node& row = kit::Group(parent, {.width = 1070, .height = 120});
  kit::Label(row, text, kit::TitleText(64),
             {.anchor = Anchor::Left, .at = {50, 0}, .pivot = Anchor::Left});
  return row;
}

}  // namespace

// The order matters: BuildList sets _friendsSectionContainer and the named columns that the
// sections manager is given, and BuildHeader sets _headerCtaContainer, which the onboarding
// manager is built with. Both must have run before those managers are made.
void FriendsZoneScreenManager::Build() {
  Stretch();
  _friendsZoneSoundManager = Make<FriendsZoneSoundManager>();
  kit::NightBackdrop(*this);
  kit::Glow(*this, kit::Pink.bottom.WithAlpha(0.35f), {.at = {0, 300}, .width = 1500});
  Node& content = BuildList();
  BuildHeader();
  Add<TabHeaderView>("Friends");
  _introParentContainerTransform =
      kit::Group(*this, {.anchor = Anchor::Bottom, .at = {-200, BottomBarManager::kHeight + 60}});
  _popupPanel = Placed(Add<FriendsZonePopupPanel>(), {.active = false});
  Node& giftAnimParent =
      kit::Group(*this, {.anchor = Anchor::Bottom, .at = {0, BottomBarManager::kHeight}});
  // The columns are looked up by the names BuildList gives them, so a name changed in one place
  // must change in the other.
  _sectionsManager = Make<FriendsZoneSectionsManager>(
      *this, FriendsZoneContainers{.friendsSection = _friendsSectionContainer,
                                   .friends = content.FindByName("FriendsList"),
                                   .gifts = content.FindByName("GiftsFeed"),
                                   .challenges = content.FindByName("ChallengesFeed"),
                                   .requests = content.FindByName("RequestsFeed"),
                                   .suggestions = content.FindByName("SuggestionsList"),
                                   .giftAnimParent = giftAnimParent});
  _onboardingManager = Placed(Add<FriendsZoneOnboardingManager>(_headerCtaContainer), {});
}

void FriendsZoneScreenManager::BuildHeader() {
  // The offset is the tab header's height plus half of the strip's own 170, so 85 further down.
  _headerCtaContainer = kit::Group(*this, {.anchor = Anchor::Top,
                                           .at = {0, -TabHeaderView::kHeight - kCtaHeight / 2},
                                           .width = 1080,
                                           .height = kCtaHeight});
  _ctaButton =
      kit::Button(*_headerCtaContainer, "Invite friends", kit::Blue,
                  {.name = "FriendsCtaButton", .at = {-150, 0}, .width = 600, .height = 130});
  _ctaButton->SetIcon("social/invite");
  _ctaButton->OnClick([this] { OnCtaButtonClicked(); });
  _facebookGiftParentContainer = kit::Group(*_headerCtaContainer, {.at = {230, 0}});
  _facebookConnectGiftImage =
      kit::Picture(*_facebookGiftParentContainer, "gifts/gift_1", {.width = 120});
  kit::Bob(*_facebookConnectGiftImage, 8, 1.6f);
  Node& counters = kit::RowOf(*_headerCtaContainer, 14, {.at = {370, 0}});
  kit::Picture(counters, "icons/gift", {.width = 64});
  _numOfAvailableGiftsText = kit::Label(counters, "0", kit::TitleText(54));
  kit::Picture(counters, "social/versus", {.width = 64});
  _numOfAvailableChallengesText = kit::Label(counters, "0", kit::TitleText(54));
}

// The calls below follow the order of the sections down the column: feed, spacer, friends, spacer,
// suggestions. The list's bottom margin is 20 less than the height of the bottom bar, so its
// window reaches 20 units behind the bar.
Node& FriendsZoneScreenManager::BuildList() {
  _scrollRect = Add<NestedScrollView>(ScrollAxis::Vertical);
  _scrollRect->Stretch(
      {.top = TabHeaderView::kHeight + kCtaHeight, .bottom = BottomBarManager::kHeight - 20});
  auto& content =
      _scrollRect->SetContent<Column>(LayoutOptions{.spacing = 0, .padding = {0, 10, 0, 80}});
  Section(content, "GiftsFeed");
  Section(content, "ChallengesFeed");
  Section(content, "RequestsFeed");
  _spaceObjects[0] = kit::Group(content, {.width = 1070, .height = kSpacerHeight});
  // Headline and friends list share this parent, so one SetActive hides both when there are no
  // friends or the onboarding is running.
  _friendsSectionContainer = Section(content, "FriendsSection");
  Headline(*_friendsSectionContainer, "Friends");
  Section(*_friendsSectionContainer, "FriendsList");
  _spaceObjects[1] = kit::Group(content, {.width = 1070, .height = kSpacerHeight});
  _suggestionsHeadline = Headline(content, "Suggestions");
  Section(content, "SuggestionsList");
  _noSuggestionsPanel = kit::Panel(content, kit::Surface::Dark,
                                   {.name = "NoSuggestions", .width = 1000, .height = 200});
  kit::Label(*_noSuggestionsPanel, "No suggestions right now.\nCome back later!",
             kit::LightText(44), {.width = 900});
  _noSuggestionsPanel->SetActive(false);
  return content;
}

void FriendsZoneScreenManager::OnStart() { AdjustByOnboardingState(); }

// The tab starts in full when both conditions hold: the onboarding is completed and the feature is
// unlocked. Otherwise the button is switched off and the friends and suggestions headline are
// hidden, until OnOnboardingStep or OnBackdoorUnlock brings them back.
void FriendsZoneScreenManager::AdjustByOnboardingState() {
  if (_onboardingManager->CompletedOnboarding() &&
      Get<DataManager>().IsFeatureUnlocked(FEATURES::FRIENDZONE)) {
    _onboardingManager = nullptr;
    _ctaButton->SetInteractable(true);
    // False means that no onboarding step has just filled the suggestions, so SetData loads them
    // together with the rest.
    return SetData(false);
  }
  _ctaButton->SetInteractable(false);
  _onboardingManager->OnboardingDataStep.Subscribe(*this,
                                                   &FriendsZoneScreenManager::OnOnboardingStep);
  _friendsSectionContainer->SetActive(false);
  _noSuggestionsPanel->SetActive(false);
  _suggestionsHeadline->SetActive(false);
}

// A step before the last shows the suggestions alone. _isInitialization is still true then, so
// this pass already makes the panels factory and subscribes to the friends data. The last step
// frees the button and the list, and its SetData(true) loads feed and friends but leaves the
// suggestions as they are.
void FriendsZoneScreenManager::OnOnboardingStep(bool isLastStep) {
  if (!isLastStep) {
    _suggestionsHeadline->SetActive(true);
    UpdateSections(false, false, true);
    return;
  }
  _ctaButton->SetInteractable(true);
  _scrollRect->SetScrollable(true);
  // The event belongs to the onboarding manager, so the subscription is dropped while the
  // reference still leads to it.
  if (_onboardingManager) _onboardingManager->OnboardingDataStep.Unsubscribe(*this);
  _onboardingManager = nullptr;
  SetData(true);
}

// Ends the onboarding from outside its own steps, and does nothing once the manager has been let
// go. The step event is unsubscribed before the manager is told, so a step raised in reply cannot
// reach OnOnboardingStep and load the data a second time.
void FriendsZoneScreenManager::OnBackdoorUnlock() {
  if (!_onboardingManager) return;
  _suggestionsHeadline->SetActive(true);
  _ctaButton->SetInteractable(true);
  _scrollRect->SetScrollable(true);
  _onboardingManager->OnboardingDataStep.Unsubscribe(*this);
  std::exchange(_onboardingManager, {})->OnBackdoorUnlock();
  SetData(false);
}

// The flag falls last because UpdateSections still needs it: it keeps the first panels from
// animating and the removal passes from running. After the onboarding the call becomes
// UpdateSections(true, true, false).
void FriendsZoneScreenManager::SetData(bool isAfterOnboarding) {
  AdjustCtaButton();
  SubscribeServices();
  UpdateSections(true, true, !isAfterOnboarding);
  _isInitialization = false;
}

// Runs once, since each way into SetData leaves _onboardingManager null. The subscription to
// OnFriendZoneUpdate is made in UpdateSections instead, which an onboarding step can reach before
// this method runs.
void FriendsZoneScreenManager::SubscribeServices() {
  _scrollRect->OnTap.Subscribe(*this, &FriendsZoneScreenManager::OnScrollTapped);
  Get<PlatformGames>().ChallengeRoundStarted.Subscribe(*this,
                                                       &FriendsZoneScreenManager::OnRoundStarted);
  FriendsZoneSectionsManager& sections = *_sectionsManager;
  sections.GiftSelectionPanelOpened.Subscribe(
      *this, &FriendsZoneScreenManager::OnGiftSelectionPanelOpened);
  sections.GiftSelectionPanelClosed.Subscribe(
      *this, &FriendsZoneScreenManager::OnGiftSelectionPanelClosed);
  sections.PanelRequiresPopupVerification.Subscribe(
      *this, &FriendsZoneScreenManager::OnPanelRequiresPopupVerification);
  sections.CheckAndCloseGiftSelectionPopup.Subscribe(
      *this, &FriendsZoneScreenManager::OnCheckAndCloseGiftSelectionPopup);
  Get<DataManager>().handlefacebookLoggedOut.Subscribe(
      *this, &FriendsZoneScreenManager::OnFacebookConnectionsChanged);
}

// Panels are updated before the meta methods run, because those read the sections manager's lists.
// Without a friends manager nothing happens at all, and the subscription below waits for a later
// call.
void FriendsZoneScreenManager::UpdateSections(bool updateFeed, bool updateFriends,
                                              bool updateSuggestions) {
  if (!Get<DataManager>().friendsManager) return;
  _sectionsManager->UpdateSections(updateFeed, updateFriends, updateSuggestions, _isInitialization);
  if (updateFeed) UpdateFeedMeta();
  if (updateFriends) UpdateFriendsMeta();
  if (updateSuggestions) _suggestionsMeta = UpdateSuggestionsMeta();
  // An onboarding step and the SetData after it can both get here while initializing; the flag
  // lets the first one subscribe and turns the second away, so that each change is handled once.
  if (_isInitialization && !std::exchange(_subscribedToUpdates, true)) {
    Get<DataManager>().OnFriendZoneUpdate.Subscribe(
        *this, &FriendsZoneScreenManager::OnFriendZoneQueueResponse);
  }
}

// Entries 0, 1 and 2 select feed, friends and suggestions, so {false, true, false} refreshes the
// friends alone. A shorter answer is dropped whole rather than read past its end.
void FriendsZoneScreenManager::OnFriendZoneQueueResponse(const std::vector<bool>& feed) {
  if (feed.size() < 3) return;
  UpdateSections(feed[0], feed[1], feed[2]);
}

// Two gifts, one challenge and no requests give 3: the spacer below the feed shows and listeners
// receive 3. At 0 the spacer goes, and the event is still raised so that listeners can clear what
// they show.
void FriendsZoneScreenManager::UpdateFeedMeta() {
  const FriendsZoneSectionsManager& sections = *_sectionsManager;
  const int count = static_cast<int>(sections.CurrentGiftsList().size() +
                                     sections.CurrentChallengesList().size() +
                                     sections.CurrentFriendRequestsList().size());
  _spaceObjects[0]->SetActive(count > 0);
  FeedUpdated.Raise(count);
}

// The two numbers come from the gift and battle managers, not from the panels. OnRoundStarted can
// therefore renew them as a round opens without touching the list.
void FriendsZoneScreenManager::UpdateFriendsMeta() {
  _spaceObjects[1]->SetActive(!_sectionsManager->CurrentFriendsList().empty());
  DataManager& hub = Get<DataManager>();
  _numOfAvailableGiftsText->SetNumber(hub.GiftManager->GiftsAmountLeft());
  _numOfAvailableChallengesText->SetNumber(hub.battleManager->dailyAmount());
}

// Panels that are leaving finish their exit first; a suggestion may have arrived meanwhile.
Task<> FriendsZoneScreenManager::UpdateSuggestionsMeta() {
  // When there is something to suggest, the placeholder goes at once, with no delay.
  if (!_sectionsManager->CurrentFriendsSuggestionsList().empty()) {
    _noSuggestionsPanel->SetActive(false);
    co_return;
  }
  // An empty list says little during the first load, so the placeholder stays as it was, hidden
  // since BuildList.
  if (_isInitialization) co_return;
  co_await WaitMs(kNoSuggestionsDelayMs);
  _noSuggestionsPanel->SetActive(_sectionsManager->CurrentFriendsSuggestionsList().empty());
}

// Just the values 1 and 0 change the button; with another value the caption, the icon and
// _isConnectedToFacebook keep their last state.
void FriendsZoneScreenManager::AdjustCtaButton() {
  const int connected = Get<DataManager>().UserData().fb_connected;
  if (connected == 1) {
    _isConnectedToFacebook = true;
    _ctaButton->SetCaption("Invite friends");
    _ctaButton->SetIcon("social/invite");
    _facebookGiftParentContainer->SetActive(false);
  } else if (connected == 0) {
    _isConnectedToFacebook = false;
    _ctaButton->SetCaption("Connect");
    _ctaButton->SetIcon("social/connect");
    _facebookGiftParentContainer->SetActive(true);
    // The member is a plain Node reference, and the cast holds as long as BuildHeader fills it
    // with a picture. A gift id of 3 gives the sprite "gifts/gift_3".
    static_cast<Image&>(*_facebookConnectGiftImage)
        .SetSprite("gifts/gift_" + std::to_string(Get<DataManager>().GetConnectionGiftId()));
  }
}

// Decides by the state AdjustCtaButton stored and not by fresh user data, so that a click does
// what the caption says.
void FriendsZoneScreenManager::OnCtaButtonClicked() {
  if (_isConnectedToFacebook) return Get<WexaMain>().OpenNativeShareDialog();
  Get<WexaMain>().LoadScene("FbPopupScene", true);
}

// The argument is not read, since AdjustCtaButton takes the connection state from the user data
// again. While the feature is locked nothing is refreshed, which leaves the onboarding's reduced
// tab alone.
void FriendsZoneScreenManager::OnFacebookConnectionsChanged(bool) {
  if (!Get<DataManager>().progressionManager->IsFeatureUnlocked(FEATURES::FRIENDZONE)) return;
  AdjustCtaButton();
  UpdateSections(true, true, true);
}

// _isScreenOn is set first because the sections manager reads it, through IsScreenVisibilityOn, to
// decide whether new panels animate. Showing the tab returns the list to its top; hiding it closes
// a gift choice left open.
void FriendsZoneScreenManager::ToggleScreenVisibilityState(bool isOn) {
  _isScreenOn = isOn;
  _scrollRect->SetScrollable(isOn);
  if (isOn) {
    _scrollRect->SetOffset(0);
  } else {
    OnCheckAndCloseGiftSelectionPopup();
  }
}

// One bubble at a time: an open one is destroyed before the next is added. The callback clears the
// reference when the bubble is closed, so a later call does not destroy it again.
void FriendsZoneScreenManager::ShowIntroMessage() {
  if (_eventsIntroMessageView) _eventsIntroMessageView->Destroy();
  auto& bubble = _introParentContainerTransform->Add<EventsIntroMessageView>();
  bubble.SetName("FriendsZoneIntro");
  bubble.SetData(kIntroText, [this] { OnIntroMessageClosed(); });
  _eventsIntroMessageView = bubble;
}

void FriendsZoneScreenManager::OnIntroMessageClosed() { _eventsIntroMessageView = nullptr; }

// If panel B opens while A is open, A is closed before B is stored. A's closing can come back
// through OnGiftSelectionPanelClosed, which clears the member, so storing B first could lose it.
// The same panel opening again is not closed.
void FriendsZoneScreenManager::OnGiftSelectionPanelOpened(FriendsZoneFriendPanelView& panel) {
  if (_currentGiftSelection && &*_currentGiftSelection != &panel) {
    _currentGiftSelection->GiftButton().CloseGiftsSelection();
  }
  _currentGiftSelection = panel;
}

// The friends pass also renews the gift counter in the header, through UpdateFriendsMeta.
void FriendsZoneScreenManager::OnGiftSelectionPanelClosed() {
  _currentGiftSelection = nullptr;
  UpdateSections(false, true, false);
}

// The member is emptied before the panel is told to close, so a closing event that comes back
// finds nothing open, and calling this with no choice open is harmless.
void FriendsZoneScreenManager::OnCheckAndCloseGiftSelectionPopup() {
  if (const auto open = std::exchange(_currentGiftSelection, {})) {
    open->GiftButton().CloseGiftsSelection();
  }
}

void FriendsZoneScreenManager::OnScrollTapped() {
  if (!_currentGiftSelection) return;
  WexaLogger::Log(*this, "OnScrollTapped");
  OnCheckAndCloseGiftSelectionPopup();
}

void FriendsZoneScreenManager::OnPanelRequiresPopupVerification(FriendsZoneEraseActionState state,
                                                                FriendsZonePanelView& panel) {
  _popupPanel->OpenOn(state, panel);
}

// Stops the list for the length of a round. The end handler is subscribed here and dropped again
// in OnRoundEnded, so each round's end is handled once however many are played.
void FriendsZoneScreenManager::OnRoundStarted() {
  // The pager and the tabs are stopped through the home lock, which the home flow after the round
  // releases. The queue may have released the round's own lock while the round opened, and tabs
  // locked around the lock would stay locked for good.
  Find<HomeManager>()->ManualLock(kRoundLockName, true);
  _scrollRect->SetScrollable(false);
  UpdateFriendsMeta();
  Get<PlatformGames>().ChallengeRoundEnded.Subscribe(*this,
                                                     &FriendsZoneScreenManager::OnRoundEnded);
}

void FriendsZoneScreenManager::OnRoundEnded(std::shared_ptr<RunningBattle> battle, bool hasFailed) {
  Get<PlatformGames>().ChallengeRoundEnded.Unsubscribe(*this);
  _results = ShowRoundResults(std::move(battle), hasFailed);
}

Task<> FriendsZoneScreenManager::ShowRoundResults(std::shared_ptr<RunningBattle> battle,
                                                  bool hasFailed) {
  // A round can end without a battle, and then there are no results to show.
  if (!battle) co_return;
  MainSceneManager& main = *Find<MainSceneManager>();
  _currentBattleRound = main.FrontCanvasTransform().Add<BattleStatusPrefab>();
  const auto opponent = Get<DataManager>().friendsManager->GetFriendByUserId(battle->opponentId);
  // An opponent who is not found among the friends is replaced by a default SocialUser, so the
  // results still appear.
  _currentBattleRound->SetScreenData(battle, opponent.value_or(SocialUser()));
  // The flag is captured by value, because the animation may finish after this coroutine has
  // ended.
  _currentBattleRound->ResultsAnimationFinished.Subscribe(
      *this, [this, hasFailed] { OnRoundResultsFinished(hasFailed); });
  co_await WaitMs(kResultsRebuildDelayMs);
  // By now the data may no longer list the finished battle. The removal pass spares a card that is
  // still showing its round or results.
  UpdateSections(true, true, true);
  _afterGame = AdjustTabVisibilityAfterGameEnded();
}

// Gives back the scrolling that OnRoundStarted took away. If the tab is hidden by now, the next
// ToggleScreenVisibilityState(true) does the same work. The wait lets the rebuilt rows pass
// through a frame before the list jumps to its top.
Task<> FriendsZoneScreenManager::AdjustTabVisibilityAfterGameEnded() {
  if (!_isScreenOn) co_return;
  _scrollRect->SetScrollable(true);
  co_await WaitFrames();
  _scrollRect->SetOffset(0);
}

// The reference is emptied as the view is told to go, so a second report cannot dismiss it twice.
// Both branches hand control back to the home screen: a failed round as a game that was quit,
// another by refreshing the home interactors.
void FriendsZoneScreenManager::OnRoundResultsFinished(bool hasFailed) {
  if (_currentBattleRound) std::exchange(_currentBattleRound, {})->HideAndDestroy();
  HomeManager& home = *Find<HomeManager>();
  if (hasFailed) {
    home.OnGameQuit();
  } else {
    home.UpdateHomeInteractors();
  }
}

}  // namespace mm
