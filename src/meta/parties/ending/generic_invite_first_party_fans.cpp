/*
 * Shows the guest counter with an invite button, and turns one tap into a timed sequence of flying
 * letters, a filling bar and a rising count. The guests are added to the fans data halfway
 * through, and the counter reads them from there a little later. The finished event comes last,
 * and its listener closes the panel. The button is not enabled again afterwards, so an instance
 * serves one invitation.
 */
#include "meta/parties/ending/generic_invite_first_party_fans.h"

#include "home/audio/generic_sfx_manager.h"
#include "kit/kit.h"
#include "meta/parties/fans/fans_texts.h"
#include "meta/parties/fans/party_fans_manager.h"

namespace mm {
namespace {

constexpr float kButtonHideSeconds = 0.4f;
// Used for both the letters and the bar, so that letters are sent out for as long as the bar
// fills. The last ones fly on for up to 1.6 seconds more.
constexpr float kSendingSeconds = 2.6f;
constexpr float kGuestsArrivalSeconds = 1;
constexpr float kClosingDelay = 2.5f;

ParticleSettings FlyingLetters() {
  return {.sprites = {"envelope_no_shine"},
          .rate = 9,
          .duration = kSendingSeconds,
          .lifetime = {1.2f, 1.6f},
          .size = {90, 140},
          .speed = {700, 1000},
          .direction = {60, 120},
          .spin = {-90, 90},
          .area = {500, 0},
          .fadeIn = 0.1f,
          .playOnStart = false};
}

}  // namespace

void GenericInviteFirstPartyFans::Build() {
  Stretch();
  _letters =
      Placed(Add<ParticleEmitter>(FlyingLetters()), {.anchor = Anchor::Bottom, .at = {0, 420}});
  _panel = kit::Panel(*this, kit::Surface::Frame,
                      {.anchor = Anchor::Bottom, .at = {0, 300}, .width = 920, .height = 440});
  kit::TitlePlate(*_panel, "Invite your guests!", kit::Pink,
                  {.at = {0, 220}, .width = 720, .height = 130});
  _counterPanel =
      kit::Panel(*_panel, kit::Surface::Dark, {.at = {20, 70}, .width = 420, .height = 104});
  auto& guest = kit::Picture(*_counterPanel, "fans/guests", {.at = {-200, 4}, .height = 136});
  _counter = kit::Label(*_counterPanel, "", kit::TitleText(64), {.at = {26, 0}, .width = 300});
  // Starts at scale 0 in the same spot as the button, and appears when the "hide" clip swaps the
  // two.
  _slider = Placed(_panel->Add<kit::ProgressBar>(),
                   {.at = {0, -94}, .width = 740, .height = 84, .scale = 0});
  _slider->SetCaption("Sending invites...");
  auto& invite =
      kit::Button(*_panel, "Invite", kit::Green, {.name = "InviteButton", .at = {0, -94}});
  invite.SetIcon("envelope_no_shine");
  // The usual click sound is left empty because OnInviteClick plays a tap sound of its own.
  invite.SetClickSound({});
  _inviteButton = invite.OnClick([this] { OnInviteClick(); });

  _sfx = Make<InviteFirstGuestsSfxManager>();
  _animator = Make<Animator>();
  // In "hide" the button shrinks until 0.2 seconds while the bar grows from 0.15 to 0.4, a short
  // overlap. In "add" the guests shake for one second, and then the counter pulses.
  _animator
      ->Define("hide", Clip(kButtonHideSeconds)
                           .Scale(invite, kit::ShrinkKeys(0, 0.2f))
                           .Scale(*_slider, kit::PopKeys(0.15f, 0.25f)))
      .Define("add",
              Clip(1.4f)
                  .Rotation(guest, kit::ShakeKeys(0, kGuestsArrivalSeconds, 16))
                  .Scale(*_counterPanel, kit::PulseKeys(kGuestsArrivalSeconds, 0.4f, 0.25f)));
  SetActive(false);
}

void GenericInviteFirstPartyFans::SetScreenData(int partyId) {
  _partyId = partyId;
  // The party is opened before the counter is filled, as the counter reads its data from the same
  // manager.
  Get<PartyFansManager>().OpenNewParty(partyId);
  UpdateNumOfInvitations();
  SetActive(true);
  kit::PopIn(*_panel);
}

void GenericInviteFirstPartyFans::UpdateNumOfInvitations() {
  const auto party = Get<PartyFansManager>().GetFansPartyDataById(_partyId);
  // If the manager has no data for the party, the counter keeps its earlier text.
  if (party) _counter->SetText(GuestsCounterText(*party));
}

// From the tap to the finished event it takes about 6.5 seconds: 0.4 for the swap, 2.6 for the
// sending, 1 for the arrival and 2.5 before closing.
Task<> GenericInviteFirstPartyFans::OnInviteClick() {
  // Switched off first, so that a second tap cannot start the sequence again and add the guests
  // twice.
  _inviteButton->SetInteractable(false);
  _sfx->PlayTapSfx();
  _animator->Play("hide");
  _slider->SetValue(0);
  co_await WaitSeconds(kButtonHideSeconds);
  _sfx->PlayProgressBarSfx();
  _letters->Play();
  co_await _slider->FillTo(1, kSendingSeconds);

  // The guests count from here on, but the label changes a second later, together with the pulse
  // in the "add" clip.
  Get<PartyFansManager>().AddOnboardingGuests(_partyId);
  _sfx->PlayInviteSentSfx();
  _slider->SetCaption("Invites sent!");
  _animator->Play("add");
  co_await WaitSeconds(kGuestsArrivalSeconds);
  UpdateNumOfInvitations();
  kit::ConfettiBurst(*this, _counterPanel->GlobalPosition());
  co_await WaitSeconds(kClosingDelay);
  // Stays the last step, as the listener deactivates this node and moves on to the next stage.
  FinishedInvite.Raise();
}

}  // namespace mm
