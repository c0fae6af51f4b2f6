/*
 * Runs the panel of one fan party as a state machine. SetOpenedPartyState reads the party anew
 * from PartyFansManager into _fansParty, shows the view for its status and refreshes the boosters.
 * Presses and timed tasks change the stored party first and then call it, and Update repeats it
 * while the party is inviting or live, except during the tour's scripted invitation. On the first
 * party the same calls also move the tour along.
 */
#include "meta/parties/fans_rows/opened_party.h"

#include "cards/rewards/claim_flows.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "kit/kit.h"
#include "meta/parties/fans/fans_texts.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/fan_party_states.h"
#include "meta/parties/fans_rows/fans_boosters_manager.h"
#include "meta/parties/fans_rows/fans_onboarding.h"
#include "meta/parties/fans_screen/fans_header.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/fans_screen/home_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"

namespace mm {
namespace {

constexpr float kEnvelopeSeconds = 1;
constexpr float kLiveDelay = 0.1f;
constexpr float kCollectSeconds = 2;

}  // namespace

void OpenedParty::OnCreate() {
  SetFansParty();
  if (_partyId == kFirstPartyId && !Fans().IsFansOnboardingDone()) {
    // Made before the state is first set, because that call already asks the tour to show its
    // present step.
    _fansOnboarding = Make<FansOnboarding>(*this);
  }
  SetOpenedPartyState();
  // Covers a panel created after a leader was hired but before the tour got past its chat.
  if (_fansParty.party_leader_id != kNoLeader && IsTourAt(FANS_ONBOARDING::ONBOARDING_CHAT)) {
    SquadMemberAplied();
  }
}

PartyFansManager& OpenedParty::Fans() const { return Get<PartyFansManager>(); }

FansScreenManager& OpenedParty::Screen() const { return *FindAncestor<FansScreenManager>(); }

bool OpenedParty::IsTourAt(int step) const {
  return _partyId == kFirstPartyId && Fans().GetFansOnboardingStatus() == step;
}

void OpenedParty::SetFansParty() {
  std::optional<FansParty> party = Fans().GetFansPartyDataById(_partyId);
  // A party with no stored data is opened on first sight. If that yields nothing either, the copy
  // from before is kept.
  if (!party) party = Fans().OpenNewParty(_partyId);
  if (party) _fansParty = *party;
}

void OpenedParty::SetOpenedPartyState() {
  SetFansParty();
  if (_fansOnboarding) _fansOnboarding->CheckForOnboarding();
  _counterPanel->SetActive(_fansParty.status < FAN_PARTY_STATUS::FULL);
  switch (_fansParty.status) {
    case FAN_PARTY_STATUS::AVAILABLE:
      ShowStateView(*_invite);
      break;
    case FAN_PARTY_STATUS::INVITING:
    case FAN_PARTY_STATUS::AUTO_INVITING:
      ShowStateView(*_inviting);
      // Each call sets the time anew, which is why UpdateInviting doesn't come here while it
      // counts the scripted time down itself.
      _inviteTime = IsTourAt(FANS_ONBOARDING::USE_PARTY_LEADER) ? ONBOARDING_INVITE_TIME
                                                                : _fansParty.invite_duration;
      break;
    case FAN_PARTY_STATUS::FINISHED_INVITE:
      ShowStateView(*_inviting);
      // Shows an invitation that has run out; the total of 1 only serves to give the bar a length.
      _inviting->SetTime(0, 1);
      Fans().GetGuest(_partyId);
      StartEnvelopeAnimation();
      break;
    case FAN_PARTY_STATUS::FULL:
      ShowStateView(*_startParty);
      break;
    case FAN_PARTY_STATUS::ON_GOING:
      ShowStateView(*_liveParty);
      _liveParty->SetLivePartyData(_fansParty);
      break;
    default:
      _newFans->SetReward(_fansParty.collectReward);
      ShowStateView(*_newFans);
  }
  _counter->SetText(GuestsCounterText(_fansParty));
  _boosters->Refresh(_fansParty);
}

void OpenedParty::ShowStateView(const Node& view) {
  // Views are told apart by address, so exactly the given child ends up active.
  for (Node* other : _stateViews->Children())
    other->SetActive(other == &view);
}

void OpenedParty::Update() {
  if (_fansParty.IsInviting()) UpdateInviting();
  if (_fansParty.status == FAN_PARTY_STATUS::ON_GOING) UpdateLiveParty();
}

void OpenedParty::InvitePressed() {
  // The copy may be out of date by the time of the tap, so the status is tested on fresh data, and
  // a second tap on a party already inviting does nothing.
  SetFansParty();
  if (_fansParty.status != FAN_PARTY_STATUS::AVAILABLE) return;
  Fans().InviteGuest(_partyId);
  if (_partyId == kFirstPartyId) Fans().IncrementFansOnboarding();
  if (_fansOnboarding) _fansOnboarding->OnInvited();
  SetOpenedPartyState();
}

void OpenedParty::UpdateInviting() {
  const bool isScripted = IsTourAt(FANS_ONBOARDING::USE_PARTY_LEADER);
  if (isScripted) {
    _inviteTime -= Time().delta;
  } else {
    // The party filled while the app was away, and the player has come back to its Start button.
    const FansParty* stored = Fans().GetFansPartyBySceneId(_partyId);
    const bool isFull = stored && stored->status == FAN_PARTY_STATUS::FULL;
    if (isFull && IsTourAt(FANS_ONBOARDING::START_PARTY)) AdvanceTour();
    SetOpenedPartyState();
    // The refresh may have moved the party on to another view, which leaves no invitation to time.
    if (!_fansParty.IsInviting()) return;
  }
  _inviting->SetTime(_inviteTime,
                     isScripted ? ONBOARDING_INVITE_TIME : _fansParty.max_invite_duration);
  _inviting->SetBoosted(_fansParty.multiplier_id != kNoMultiplier);

  // Time above zero arms the envelope and the first frame at or below zero fires it once: with
  // 0.02, -0.01 and -0.03 left in three frames, it flies in the second only.
  if (_inviteTime > 0) {
    _playEnvelopeAnimation = true;
  } else if (std::exchange(_playEnvelopeAnimation, false)) {
    StartEnvelopeAnimation();
    if (isScripted) Fans().AddOnboardingGuests(_partyId);
    ClosePopbox();
  }
}

Task<> OpenedParty::StartEnvelopeAnimation() {
  // Refreshes can ask for the envelope again while it is in the air; those calls end here.
  if (std::exchange(_isEnvelopeFlying, true)) co_return;
  _animator->Play("fansParty_addGuest");
  Get<SFXManager>().PlayInviteSent();
  co_await WaitSeconds(kEnvelopeSeconds);
  // Cleared before the state is set, since that may call for the next envelope at once and would
  // otherwise be refused.
  _isEnvelopeFlying = false;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  SetOpenedPartyState();
}

Task<> OpenedParty::StartParty() {
  Get<SFXManager>().PlayStarParty();
  if (IsTourAt(FANS_ONBOARDING::START_PARTY)) AdvanceTour();
  Fans().StartParty(_partyId);
  Screen().CloseIntroMessage();
  // The state is read after this short wait, so the live view appears together with the loop and
  // the confetti.
  co_await WaitSeconds(kLiveDelay);
  Get<SFXManager>().PlayLivePartyLoop();
  kit::ConfettiBurst(*this, GlobalPosition());
  SetOpenedPartyState();
}

void OpenedParty::UpdateLiveParty() {
  SetOpenedPartyState();
  // Whoever has watched the party end needs no hand to find the collect button.
  if (_fansParty.status == FAN_PARTY_STATUS::COMPLETED &&
      IsTourAt(FANS_ONBOARDING::COLLECT_GUESTS)) {
    AdvanceTour();
    // The second refresh lets the tour see the step it has just reached and show the hand for it.
    SetOpenedPartyState();
    Screen().ScrollToTop();
  }
}

Task<> OpenedParty::CollectNewFans() {
  Get<SFXManager>().PlayNewFansOne();
  // Stops a second tap from collecting again during the wait below.
  _newFans->button->SetInteractable(false);
  // Remembered now, because AdvanceTour moves the step on and the question could not be asked
  // later.
  const bool isOnboardingCollect = IsTourAt(FANS_ONBOARDING::COLLECT_GUESTS) && _fansOnboarding;
  if (isOnboardingCollect) {
    _fansOnboarding->ShowLastState();
    AdvanceTour();
  }
  Fans().CollectFans(_partyId);
  // The reward comes from the copy made before CollectFans, which is not read anew until the wait
  // is over.
  Make<ClaimCashFlow>(_fansParty.collectReward, Screen().GetCashBalance(), *this).StartAnimation();
  co_await WaitSeconds(kCollectSeconds);

  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  SetOpenedPartyState();
  Screen().Header().UpdateHeaderData();
  // The refresh may have released the screen for the new step, so scrolling is locked again while
  // the closing message is up. The tour is tested once more because the player may have dismissed
  // the message during the two seconds.
  if (isOnboardingCollect && _fansOnboarding) Screen().LockScroll();
}

void OpenedParty::AdvanceTour() {
  Fans().IncrementFansOnboarding();
  Find<HomeFansManager>()->EndOnboardingStep();
}

}  // namespace mm
