#include "meta/parties/fans_rows/squad_popbox.h"

#include "kit/kit.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/squad_member.h"

namespace mm {
namespace {

constexpr float kFadeOthersDelay = 0.3f;
constexpr float kLingerSeconds = 1.2f;

}  // namespace

void SquadPopbox::Build() {
  auto& panel = kit::Panel(*this, kit::Surface::OutlinedCream, {.width = 960, .height = 430});
  panel.SetTouchable(true);
  kit::Label(panel, "Pick a leader to keep inviting", kit::InkText(46),
             {.at = {0, 152}, .width = 780});
  auto& squad = kit::RowOf(panel, 22, {.at = {0, -42}});
  for (int id = 1; id <= kLeaderCount; ++id) {
    auto& member = squad.Add<SquadMember>(id);
    member.OnClick([this, &member] { OnMemberClicked(member); });
    _members.emplace_back(member);
  }
  _closeButton = kit::CloseButton(panel, {.name = "ClosePopbox", .at = {450, 194}, .width = 96});
}

Node& SquadPopbox::FirstMember() const { return *_members.front(); }

void SquadPopbox::Open(int partyLeaderId) {
  KillTweens();
  kit::PopIn(*this);
  for (const auto& member : _members)
    member->SetData(partyLeaderId);
}

void SquadPopbox::Close() {
  if (!IsActiveSelf() || _isPicking) return;
  for (const auto& member : _members)
    member->SetInteractable(false);
  KillTweens();
  kit::ShrinkAway(*this);
}

void SquadPopbox::OnMemberClicked(SquadMember& member) {
  if (Get<PartyFansManager>().IsLeaderBusy(member.LeaderId())) return member.PlayBusy();
  _isPicking = true;
  for (const auto& any : _members)
    any->SetInteractable(false);
  member.PlayChosen();
  MemberPicked.Raise(member.LeaderId());
}

Task<> SquadPopbox::CloseOnChosen(int leaderId) {
  for (const auto& member : _members)
    member->SetSelectedFrame(member->LeaderId() == leaderId);
  co_await WaitSeconds(kFadeOthersDelay);
  for (const auto& member : _members) {
    if (member->LeaderId() != leaderId) member->FadeOut();
  }
  co_await WaitSeconds(kLingerSeconds);
  _isPicking = false;
  Close();
}

}  // namespace mm
