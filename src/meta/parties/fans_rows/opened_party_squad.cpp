// Picking a party leader from the squad.

#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/fan_party_states.h"
#include "meta/parties/fans_rows/fans_boosters_manager.h"
#include "meta/parties/fans_rows/fans_onboarding.h"
#include "meta/parties/fans_rows/opened_party.h"
#include "meta/parties/fans_rows/squad_popbox.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

// Passed to BuyBooster when a leader is hired; the leader's own id travels separately as the last
// argument.
constexpr int PARTY_LEADER_BOOSTER_ID = 1;
constexpr float kChooseSeconds = 0.25f;
constexpr float kShowChosenSeconds = 1.5f;
constexpr float kCloseOthersDelay = 1;
constexpr float kTourChatDelay = 2;

}  // namespace

// While the onboarding is unfinished, the first party passes without a look at the booster or the
// balance. Otherwise a party-leader booster must exist for the party and the cash must cover its
// cost.
bool OpenedParty::ValidateFreePurchase() const {
  if (_partyId == kFirstPartyId && !Fans().IsFansOnboardingDone()) return true;
  const auto leader = Fans().GetFanBoosterByType(_partyId, FAN_BOOSTER_TYPE::PARTY_LEADER);
  return leader && Get<WexaMain>().CanPurchaseWithCash(leader->cost);
}

// Cash matters only while the party has no leader: a first hire is bought, whereas a swap goes
// through ChangePartyLeader with no cash check here.
void OpenedParty::OpenPopbox() {
  if (_popbox->IsPicking()) return;
  if (_fansParty.party_leader_id == kNoLeader && !ValidateFreePurchase()) {
    return Find<HomeManager>()->homePromotionsManager->ShowShopOnCashNotEnough();
  }
  if (_fansOnboarding) _fansOnboarding->HideSquadHand();
  _popbox->Open(_fansParty.party_leader_id);
}

void OpenedParty::ClosePopbox() { _popbox->Close(); }

// The hire comes 0.25 + 1.5 = 1.75 seconds after the pick. CloseOnChosen isn't awaited, so its
// fading and closing run during the second wait.
Task<> OpenedParty::PickSquadMember(int leaderId) {
  if (_fansOnboarding) _fansOnboarding->HideAllHands();
  Get<SFXManager>().PlaySquadMemberBoost();
  co_await WaitSeconds(kChooseSeconds);
  _popbox->CloseOnChosen(leaderId);
  co_await WaitSeconds(kShowChosenSeconds);

  // The party may have filled, or the leader have been hired for another, in the meantime.
  SetFansParty();
  if (_fansParty.party_leader_id == kNoLeader) {
    HireLeader(leaderId);
  } else if (!Fans().IsLeaderBusy(leaderId)) {
    Fans().ChangePartyLeader(_partyId, leaderId);
  }
  SetOpenedPartyState();
  SquadMemberAplied();
}

// Both conditions are tested again because cash and busy leaders may have changed during the
// waits. When BuyBooster returns false, the balance, the stored leader and the effects stay as
// they were.
void OpenedParty::HireLeader(int leaderId) {
  if (!ValidateFreePurchase() || Fans().IsLeaderBusy(leaderId)) return;
  InvitePressed();
  if (!Fans().BuyBooster(_partyId, PARTY_LEADER_BOOSTER_ID, leaderId)) return;
  Get<WexaMain>().UpdateCashBalances();
  // StartFansOnboardingChat later hands this id to the dialogue, so it must be set before
  // SquadMemberAplied gets there.
  Screen().selectedPartyLeaderForOnboarding = leaderId;
  _boosters->PlayLeaderHired();
  _inviting->PlayBoostParticles();
}

Task<> OpenedParty::SquadMemberAplied() {
  co_await WaitSeconds(kCloseOthersDelay);
  // The panels are looked up after the wait and used before the next one, so no pointer is held
  // across a pause.
  for (OpenedParty* other : Screen().OpenedParties()) {
    if (other != this) other->ClosePopbox();
  }
  co_await WaitSeconds(kTourChatDelay);
  // The step is read only after both waits, three seconds in all, so a tour that has moved on
  // isn't advanced twice.
  if (!IsTourAt(FANS_ONBOARDING::ONBOARDING_CHAT)) co_return;
  Fans().IncrementFansOnboarding();
  SetOpenedPartyState();
  if (Find<PartyManager>()->CurrentPartyId() == kSecondPartyId) Screen().StartFansOnboardingChat();
}

}  // namespace mm
