/*
 * Builds one leader's card and plays its reactions to the popbox. SetData puts the card into one
 * of three states for the party at hand: its leader, busy elsewhere, or free. The busy state is
 * also kept in the animator, where FadeOut reads it later to choose a clip.
 */
#include "meta/parties/fans_rows/squad_member.h"

#include "kit/kit.h"
#include "meta/parties/fans/fans_texts.h"
#include "meta/parties/fans/party_fans_manager.h"

namespace mm {
namespace {

constexpr Color kBusyTint{0.5f, 0.5f, 0.55f, 1};

}  // namespace

void SquadMember::Build() {
  SetName("SquadMember" + std::to_string(_leaderId));
  SetSize({204, 270});
  auto& box = kit::Group(Face());
  _frame = kit::Picture(box, "manager_frame", {.at = {0, 28}});
  // The picture is 196 wide in a window of 184, so the rounded clip trims 6 from each side.
  auto& window = kit::Group(*_frame, {.at = {0, 5}, .width = 184, .height = 184});
  window.ClipChildren(36);
  _picture = kit::Picture(window, LeaderPicture(_leaderId), {.at = {0, -4}, .width = 196});
  _busy = kit::TagPill(box, "Busy", {.at = {0, -40}, .width = 150}).Parent();
  kit::Label(box, GetManagerNameById(_leaderId), kit::InkText(40), {.at = {0, -108}, .width = 200});

  _animator = Make<Animator>();
  // The clips change only the inner box. Choosing leaves it at scale 1.15 and hiding leaves it
  // faded, so "manager_idle" sets alpha, scale and rotation back for the next opening.
  _animator
      ->Define("manager_idle",
               Clip().Alpha(box, {{0, 1}}).Scale(box, {{0, 1}}).Rotation(box, {{0, 0}}))
      .Define("manager_busy", Clip(0.4f).Rotation(box, kit::ShakeKeys(0, 0.4f, 8)))
      .Define("manager_choose", Clip(0.5f).Scale(box, {{0, 1}, {0.25f, 1.3f}, {0.5f, 1.15f}}))
      .Define("manager_hide", Clip(0.3f).Alpha(box, {{0, 1}, {0.3f, 0.25f}}))
      .Define("manager_hide_busy", Clip(0.3f).Alpha(box, {{0, 1}, {0.3f, 0.1f}}));
}

// The party's own leader never counts as busy here: with leader 2 in charge, card 2 gets the
// selected frame and no grey tint, whatever IsLeaderBusy says.
void SquadMember::SetData(int partyLeaderId) {
  const bool leadsThisParty = _leaderId == partyLeaderId;
  const bool isBusyElsewhere = !leadsThisParty && Get<PartyFansManager>().IsLeaderBusy(_leaderId);
  // Undoes the lock that the popbox puts on its members when it closes or a pick begins.
  SetInteractable(true);
  SetSelectedFrame(leadsThisParty);
  _busy->SetActive(isBusyElsewhere);
  _picture->SetTint(isBusyElsewhere ? kBusyTint : kWhite);
  _animator->SetBool("isBusy", isBusyElsewhere);
  _animator->Play("manager_idle");
}

void SquadMember::FadeOut() {
  _animator->Play(_animator->GetBool("isBusy") ? "manager_hide_busy" : "manager_hide");
}

void SquadMember::SetSelectedFrame(bool selected) {
  _frame->SetSprite(selected ? "selected" : "manager_frame");
}

}  // namespace mm
