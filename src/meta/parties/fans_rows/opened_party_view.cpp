/*
 * Builds the panel's nodes once and connects their buttons and events to the handlers that act on
 * the party. The state views share one group and start hidden, while the boosters, the popbox and
 * the counter stand beside that group. The popbox reports a pick through an event, and the panel
 * does the hiring. The envelope clip ties an invitation's flight to the counter it lands on.
 */
#include "kit/kit.h"
#include "meta/parties/fans_rows/fan_party_states.h"
#include "meta/parties/fans_rows/fans_boosters_manager.h"
#include "meta/parties/fans_rows/opened_party.h"
#include "meta/parties/fans_rows/squad_popbox.h"

namespace mm {

void OpenedParty::Build() {
  _stateViews = kit::Group(*this);
  _invite = _stateViews->Add<AvailableParty>();
  _invite->button->OnClick([this] { InvitePressed(); });
  _inviting = _stateViews->Add<Inviting>();
  _startParty = _stateViews->Add<Startparty>();
  _startParty->button->OnClick([this] { StartParty(); });
  _liveParty = _stateViews->Add<LiveParty>();
  _newFans = _stateViews->Add<CollectFansView>();
  _newFans->button->OnClick([this] { CollectNewFans(); });
  for (Node* view : _stateViews->Children())
    view->SetActive(false);
  BuildCounter();

  _boosters = Add<FansBoostersManager>(_partyId);
  _boosters->LeaderButton().OnClick([this] { OpenPopbox(); });
  // The party is read again first, so that the view already reflects the multiplier when the
  // particles play.
  _boosters->MultiplierBought.Subscribe(*this, [this] {
    SetOpenedPartyState();
    _inviting->PlayBoostParticles();
  });
  _popbox = Placed(Add<SquadPopbox>(), {.at = {0, kPartyPictureY - 10}, .active = false});
  _popbox->MemberPicked.Subscribe(*this, [this](int leaderId) { PickSquadMember(leaderId); });
  _popbox->CloseButton().OnClick([this] { ClosePopbox(); });
}

void OpenedParty::BuildCounter() {
  const Vec2 place{16, 160};
  _counterPanel = kit::Panel(*this, kit::Surface::Dark, {.at = place, .width = 330, .height = 88});
  kit::Picture(*_counterPanel, "fans/guests", {.at = {-156, 4}, .height = 112});
  _counter = kit::Label(*_counterPanel, "", kit::TitleText(52), {.at = {26, 0}, .width = 230});

  // Scale 0 keeps the envelope out of sight until its clip plays, and the clip's last scale key
  // hides it again.
  auto& envelope = kit::Picture(*this, "envelope", {.scale = 0});
  _animator = Make<Animator>();
  // The envelope reaches the counter's own position at second 1, shrinking from 0.7 to 0 over the
  // last 0.05 seconds. The burst fires at that moment and the counter's pulse fills the remaining
  // 0.3 of the 1.3 seconds, so these times must be changed together.
  _animator->Define(
      "fansParty_addGuest",
      Clip(1.3f)
          .Position(envelope,
                    {{0, {200, 0}}, {0.5f, {120, 400}, Ease::OutCubic}, {1, place, Ease::InCubic}})
          .Scale(envelope, {{0, 0.6f}, {0.5f, 1.6f}, {0.95f, 0.7f}, {1, 0}})
          .Rotation(envelope, {{0, -20}, {1, 20}})
          .Scale(*_counterPanel, kit::PulseKeys(1, 0.3f))
          .At(1, [this] { kit::Burst(*this, _counterPanel->GlobalPosition(), kit::Gold.top); }));
}

}  // namespace mm
