/*
 * Shows the squad, takes one pick and closes itself. A click on a free member locks the row and
 * raises MemberPicked; the listener then calls CloseOnChosen, which marks the choice and plays the
 * delayed closing clip. That clip ends in Hide, which alone clears the picking flag, so a listener
 * that never calls CloseOnChosen would leave the box open and unclosable.
 */
#include "meta/parties/fans_rows/squad_popbox.h"

#include "kit/kit.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_rows/squad_member.h"

namespace mm {
namespace {

constexpr float kFadeOthersDelay = 0.3f;
constexpr float kAutoCloseSeconds = 2.5f;
constexpr float kOpenSeconds = 0.35f;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

void SquadPopbox::Build() {
  auto& panel = kit::Panel(*this, kit::Surface::OutlinedCream, {.width = 960, .height = 430});
  panel.SetTouchable(true);
  kit::Label(panel, "Pick a leader to keep inviting", kit::InkText(46),
             {.at = {0, 152}, .width = 780});
  auto& squad = kit::RowOf(panel, 22, {.at = {0, -42}});
  // Leader ids start at 1, and the members are stored in that order, so FirstMember is leader 1.
  for (int id = 1; id <= kLeaderCount; ++id) {
    auto& member = squad.Add<SquadMember>(id);
    member.OnClick([this, &member] { OnMemberClicked(member); });
    _members.emplace_back(member);
  }
  _closeButton = kit::CloseButton(panel, {.name = "ClosePopbox", .at = {450, 194}, .width = 96});
  DefineClips(panel);
}

// Both closing clips shrink the panel in their last 0.25 seconds and then hide the box. The plain
// one shrinks at once; the automatic one holds for 2.5 - 0.25 = 2.25 seconds first, leaving time
// to see the choice.
void SquadPopbox::DefineClips(Node& panel) {
  const auto closing = [&](float seconds) {
    return Clip(seconds)
        .Scale(panel, kit::ShrinkKeys(seconds - kShrinkSeconds, kShrinkSeconds))
        .At(seconds, [this] { Hide(); });
  };
  _animator = Make<Animator>();
  _animator->Define("popbox_open", Clip(kOpenSeconds).Scale(panel, kit::PopKeys(0, kOpenSeconds)))
      .Define("popbox_close", closing(kShrinkSeconds))
      .Define("popbox_auto_close", closing(kAutoCloseSeconds));
}

Node& SquadPopbox::FirstMember() const { return *_members.front(); }

void SquadPopbox::Open(int partyLeaderId) {
  SetActive(true);
  _animator->Play("popbox_open");
  for (const auto& member : _members)
    member->SetData(partyLeaderId);
}

void SquadPopbox::Close() {
  // A second call during the closing clip would start it over. During a pick the automatic clip
  // does the closing instead.
  if (!IsActiveSelf() || _isPicking || _animator->IsPlaying("popbox_close")) return;
  LockMembers();
  _animator->Play("popbox_close");
}

void SquadPopbox::OnMemberClicked(SquadMember& member) {
  // A busy member only shakes; the row stays unlocked and another can be picked.
  if (Get<PartyFansManager>().IsLeaderBusy(member.LeaderId())) return member.PlayBusy();
  // Set before the event is raised, so that a listener already finds the box picking and Close
  // refused.
  _isPicking = true;
  LockMembers();
  member.PlayChosen();
  MemberPicked.Raise(member.LeaderId());
}

Task<> SquadPopbox::CloseOnChosen(int leaderId) {
  _animator->Play("popbox_auto_close");
  // This also takes the selected frame off the previous leader when the party is changing leaders.
  for (const auto& member : _members)
    member->SetSelectedFrame(member->LeaderId() == leaderId);
  co_await WaitSeconds(kFadeOthersDelay);
  for (const auto& member : _members) {
    if (member->LeaderId() != leaderId) member->FadeOut();
  }
}

void SquadPopbox::LockMembers() {
  for (const auto& member : _members)
    member->SetInteractable(false);
}

void SquadPopbox::Hide() {
  _isPicking = false;
  SetActive(false);
}

}  // namespace mm
