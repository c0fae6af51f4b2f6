#pragma once

#include "core/settings/fans_party.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class AvailableParty;
class CollectFansView;
class FansBoostersManager;
class FansOnboarding;
class FansScreenManager;
class Inviting;
class LiveParty;
class PartyFansManager;
class SquadPopbox;
class Startparty;
class Text;

// The fan-party panel of a row. It shows the one view that fits the party's status, and turns
// what the player does there into calls of the fan-party service.
class OpenedParty : public Node {
 public:
  // The tour's first invitation takes this many seconds, whatever the party's clock says.
  static constexpr float ONBOARDING_INVITE_TIME = 3;

  explicit OpenedParty(int partyId) : _partyId(partyId) {}

  // Reads the party anew and shows its state.
  void SetOpenedPartyState();
  void ClosePopbox();

 private:
  friend class FansOnboarding;

  void Build() override;
  void BuildCounter();
  void OnCreate() override;
  void Update() override;
  PartyFansManager& Fans() const;
  FansScreenManager& Screen() const;
  bool IsTourAt(int step) const;
  void SetFansParty();
  void ShowStateView(const Node& view);

  void InvitePressed();
  void UpdateInviting();
  Task<> StartEnvelopeAnimation();
  Task<> StartParty();
  void UpdateLiveParty();
  Task<> CollectNewFans();
  void AdvanceTour();

  // The squad of party leaders.
  void OpenPopbox();
  bool ValidateFreePurchase() const;
  Task<> PickSquadMember(int leaderId);
  void HireLeader(int leaderId);
  Task<> SquadMemberAplied();

  int _partyId;
  FansParty _fansParty;
  // Unboosted seconds shown by the countdown.
  float _inviteTime = 0;
  bool _playEnvelopeAnimation = true;
  bool _isEnvelopeFlying = false;

  Ref<Node> _stateViews, _counterPanel;
  Ref<Text> _counter;
  Ref<AvailableParty> _invite;
  Ref<Inviting> _inviting;
  Ref<Startparty> _startParty;
  Ref<LiveParty> _liveParty;
  Ref<CollectFansView> _newFans;
  Ref<FansBoostersManager> _boosters;
  Ref<SquadPopbox> _popbox;
  Ref<FansOnboarding> _fansOnboarding;
  Ref<Animator> _animator;
};

}  // namespace mm
