/*
 * Runs the fans screen: it fills the header and the column of parties, guards the controls during
 * the onboarding, and opens and closes the popups around it. OnStart refreshes the header at once
 * and builds the column shortly after. The info scene and the profile popup hide the main object,
 * and ShowScreen refreshes the header and brings it back. The onboarding status decides when the
 * buttons work, when the popboxes may be closed from here and whether the chat can still start.
 */
#include "meta/parties/fans_screen/fans_screen_manager.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "cards/decks_screen/decks_screen_manager.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/messages/events_intro_message_view.h"
#include "meta/parties/badges/badges_popup.h"
#include "meta/parties/badges/profile_badge_service.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/opened_party.h"
#include "meta/parties/fans_screen/fans_header.h"
#include "meta/parties/fans_screen/fans_onboarding_chat.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

constexpr float kDataDelay = 0.1f;
// A column squatter than this does not scroll.
constexpr float kScrollableAspect = 1.7f;

}  // namespace

void FansScreenManager::OnStart() {
  _header->UpdateHeaderData();
  After(kDataDelay, [this] { SetFansData(); });
  // Taken once, as the screen starts: a visit that begins after the USE_PARTY_LEADER step never
  // shows the chat, and one that begins at or before it can show it once.
  _hasOnboardingChat =
      Get<PartyFansManager>().GetFansOnboardingStatus() <= FANS_ONBOARDING::USE_PARTY_LEADER;
  if (auto decks = Find<DecksScreenManager>()) {
    decks->AllDecksCollected.Subscribe(*this, [this] { SetScreenActive(true); });
  }
  ProfileBadgeService& badges = *Get<DataManager>().profileBadgeService;
  if (badges.IsBadgeUpgraded()) {
    // Marked as seen before the popup loads, so the same upgrade isn't announced on the next
    // visit.
    badges.SetSeenBadgeUpgraded();
    Scenes().Load("RankUpPopup");
  }
}

void FansScreenManager::SetFansData() {
  std::vector<BadgeGroup> groups = Get<PartyFansManager>().GetScenesOrderedByBadges();
  // This must come before the groups are moved into BuildColumn, which leaves the local list
  // without dependable contents.
  FindPicturesAhead(groups);
  // SetFansData can be called again while a column is still being built. Stopping that task first
  // keeps two builds from adding rows side by side.
  _building.Stop();
  _building = BuildColumn(std::move(groups));
  if (Get<PartyFansManager>().GetNewLeagueStartedIcon() &&
      Find<PartyManager>()->CurrentPartyId() > kFirstPartyId) {
    Scenes().Load("WeekOverPopup");
  }
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::PHOTO, SCREEN_TYPE::HOME, false);
}

CashBalanceManager& FansScreenManager::GetCashBalance() const { return _header->CashBalance(); }

std::vector<OpenedParty*> FansScreenManager::OpenedParties() const {
  return _partiesVbox->FindAll<OpenedParty>();
}

void FansScreenManager::CloseAllPopups() {
  // Before the chat step the tour may need a popbox open, so none is closed from here until then.
  if (Get<PartyFansManager>().GetFansOnboardingStatus() < FANS_ONBOARDING::ONBOARDING_CHAT) return;
  for (OpenedParty* panel : OpenedParties())
    panel->ClosePopbox();
}

void FansScreenManager::LockScreen() {
  // With the onboarding done this does nothing, so callers needn't check the status themselves.
  if (Get<PartyFansManager>().IsFansOnboardingDone()) return;
  _closeButton->SetInteractable(false);
  _infoButton->SetInteractable(false);
  LockScroll();
}

// Scrolling comes back at any step if the column is tall enough, but the close and info buttons
// stay locked up to and including the chat step.
void FansScreenManager::ReleaseScreen() {
  _scrollView->SetScrollable(IsTallEnoughToScroll());
  if (Get<PartyFansManager>().GetFansOnboardingStatus() <= FANS_ONBOARDING::ONBOARDING_CHAT) return;
  _closeButton->SetInteractable(true);
  _infoButton->SetInteractable(true);
}

// The column keeps its phone shape in a wide window, so that every row can still be reached.
bool FansScreenManager::IsTallEnoughToScroll() const {
  const Vec2 size = _mainObject->Size();
  // A column of 1080 by 1920 has a ratio of 1.78 and scrolls; 1080 by 1800 gives 1.67 and doesn't.
  // The width test avoids a division by zero before the column has a size.
  return size.x > 0 && size.y / size.x > kScrollableAspect;
}

void FansScreenManager::LockScroll() { _scrollView->SetScrollable(false); }

void FansScreenManager::ScrollToTop() {
  _scrollView->StopMovement();
  _scrollView->SetOffset(0);
}

// The exchange clears the flag as it reads it, so later calls during this visit return at once.
// The chosen leader must already be stored, because the dialogue names that leader.
void FansScreenManager::StartFansOnboardingChat() {
  if (!std::exchange(_hasOnboardingChat, false)) return;
  _fansOnboardingChat = _canvas->Add<FansOnboardingChat>();
  _fansOnboardingChat->StartDialogue(selectedPartyLeaderForOnboarding);
  Find<HomeInteractorsManager>()->HidePopup(BadgesPopup::kSceneName);
}

void FansScreenManager::CloseButtonPressed() {
  // A second press, or the chat's own closing call, is ignored once closing has begun.
  if (std::exchange(_isClosing, true)) return;
  HomeManager& home = *Find<HomeManager>();
  home.homeFansManager->AdjustNumOfFansNotifications();
  // The callback belongs to the home manager and captures only that, so it doesn't rely on this
  // screen still being there when the popup has gone.
  home.homeInteractorsManager->HidePopup(
      kSceneName, {&home, [&home] { home.homeFansManager->OnFansClosed(); }});
}

void FansScreenManager::ShowScreen() {
  _header->UpdateHeaderData();
  _mainObject->SetActive(true);
}

void FansScreenManager::OpenInfo() {
  // The main object is hidden from the load's callback, not before the request. FansInfo calls
  // ShowScreen when it closes.
  Scenes().Load("FansInfoScene", {this, [this] { HideScreen(); }});
}

void FansScreenManager::EditProfile() {
  _changeNameAndPicture->SetActive(true);
  HideScreen();
}

void FansScreenManager::OpenBadgePopup() {
  // The data is set in the callback because Find needs the badges popup to exist.
  Find<MainSceneManager>()->popupsManager->ShowInnerPopup(
      BadgesPopup::kSceneName, {this, [this] { Find<BadgesPopup>()->SetData(0); }});
  CloseAllPopups();
}

void FansScreenManager::ShowIntroMessage() {
  auto& message = Placed(_canvas->Add<EventsIntroMessageView>(kit::SpeechBubble::Tail::Up, 900),
                         {.name = "IntroMessage", .anchor = Anchor::Bottom, .at = {0, 315}});
  message.SetData("Invite enough guests to start parties & collect fans to win rewards!",
                  [this] { _introMessage = nullptr; });
  _introMessage = message;
}

void FansScreenManager::CloseIntroMessage() {
  // Closes the message by the same path as the player's tap, so its callback also clears the
  // reference.
  if (_introMessage) _introMessage->OnClick();
}

}  // namespace mm
