/*
 * Hangs a hidden pointing hand on each button that the tour uses, and shows the one that belongs
 * to the step kept by PartyFansManager. OpenedParty calls CheckForOnboarding on every refresh of
 * its state, and the call acts only when the step has changed. The tour ends with ShowLastState,
 * whose message is closed by its own button or by the next invitation; closing it frees the screen
 * and destroys this object.
 */
#include "meta/parties/fans_rows/fans_onboarding.h"

#include "kit/kit.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/fan_party_states.h"
#include "meta/parties/fans_rows/fans_boosters_manager.h"
#include "meta/parties/fans_rows/fans_party_row.h"
#include "meta/parties/fans_rows/opened_party.h"
#include "meta/parties/fans_rows/squad_popbox.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"

namespace mm {
namespace {

// A leader's tile is smaller than the hand, whose palm would hide the leader's name or the next
// one's. A smaller hand presses just right of the name, so that its palm passes below the names.
constexpr Vec2 kLeaderHandAt{80, -100};
constexpr float kLeaderHandScale = 0.8f;

Node& AddHand(Node& target, Spot spot = {}) {
  spot.active = false;
  return Placed(target.Add<kit::PointingHand>(), spot);
}

// The steps that wait for one particular press. At the others the screen is free.
bool IsGuided(int step) {
  using namespace FANS_ONBOARDING;
  return step == UNLOCK_FANS || step == USE_PARTY_LEADER || step == START_PARTY ||
         step == COLLECT_GUESTS;
}

}  // namespace

void FansOnboarding::Build() {
  kit::Pressable& leaderButton = _panel._boosters->LeaderButton();
  _inviteHand = AddHand(*_panel._invite->button);
  _squadHand = AddHand(leaderButton);
  _applySquadMemberHand =
      AddHand(_panel._popbox->FirstMember(), {.at = kLeaderHandAt, .scale = kLeaderHandScale});
  _startPartyHand = AddHand(*_panel._startParty->button);
  _newFansHand = AddHand(*_panel._newFans->button);
  _squadGlow = kit::Glow(leaderButton, kit::Gold.top, {.width = 460, .active = false});
  // Moves the glow to the front of the button's child list, ahead of the tile's face and of the
  // hand added above.
  _squadGlow->SetIndexInParent(0);
}

void FansOnboarding::CheckForOnboarding() {
  using namespace FANS_ONBOARDING;
  const int step = Get<PartyFansManager>().GetFansOnboardingStatus();
  // Stores the new step and compares it with the old one in one go. Refreshes can come every
  // frame, and without this test each would lock and scroll the screen again.
  if (std::exchange(_shownStep, step) == step) return;

  FansScreenManager& screen = _panel.Screen();
  screen.LockScreen();
  if (IsGuided(step)) {
    screen.ScrollToTop();
  } else {
    screen.ReleaseScreen();
  }
  ToggleAllOpenedParties(IsGuided(step));
  _inviteHand->SetActive(step == UNLOCK_FANS);
  for (const auto& sign : {_squadHand, _squadGlow, _applySquadMemberHand})
    sign->SetActive(step == USE_PARTY_LEADER);
  _startPartyHand->SetActive(step == START_PARTY);
  _newFansHand->SetActive(step == COLLECT_GUESTS);
  // While a leader is to be chosen, the invite button is dead and the box of leaders has no close
  // button, which leaves the choice as the way forward.
  _panel._invite->button->SetInteractable(step != USE_PARTY_LEADER);
  _panel._popbox->CloseButton().SetActive(step > USE_PARTY_LEADER);
}

void FansOnboarding::ToggleAllOpenedParties(bool toLock) {
  for (OpenedParty* panel : _panel.Screen().OpenedParties()) {
    panel->FindAncestor<FansPartyRow>()->SetPictureTappable(!toLock);
  }
}

void FansOnboarding::HideAllHands() {
  for (const auto& sign : {_inviteHand, _squadHand, _applySquadMemberHand, _startPartyHand,
                           _newFansHand, _squadGlow}) {
    sign->SetActive(false);
  }
}

void FansOnboarding::OnInvited() {
  // The message exists only at the end of the tour, so earlier invitations change nothing here.
  if (_lastState) CloseLastOnboardnigState();
}

void FansOnboarding::ShowLastState() {
  HideAllHands();
  _lastState = kit::Panel(_panel, kit::Surface::OutlinedCream,
                          {.at = {0, kPartyPictureY - 20}, .width = 880, .height = 400});
  _lastState->SetTouchable(true);
  kit::Paragraph(*_lastState,
                 "Every party you finish can be thrown again and again. Keep the invites going!",
                 {.at = {0, 76}, .width = 780});
  kit::Button(*_lastState, "Got it!", kit::Green, {.at = {0, -104}, .width = 360, .height = 120})
      .Clicked.Subscribe(*this, [this] { CloseLastOnboardnigState(); });
  kit::PopIn(*_lastState, 1.2f);
}

void FansOnboarding::CloseLastOnboardnigState() {
  // This check may lock the screen for a new step, so the release has to follow it. The panel's
  // reference is cleared before Destroy because OpenedParty tests it before each call into the
  // tour.
  CheckForOnboarding();
  _panel.Screen().ReleaseScreen();
  _lastState->Destroy();
  _panel._fansOnboarding = nullptr;
  Destroy();
}

}  // namespace mm
