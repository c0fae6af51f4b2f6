/*
 * Draws one goal as an icon with a shadow and either a number or a tick. SetTileData puts the tile
 * in its open state, and UpdateGoal switches between number and tick as the count reaches zero or
 * rises again.
 */
#include "hosting/hud/goal_tile.h"

#include "kit/kit.h"

namespace mm {

void HUDGoalTile::Build() {
  SetSize(Vec2(kSide));
  _shadowImage = kit::Picture(*this, "hud/shadow", {.at = {-6, -48}, .width = 104});
  tileIcon = kit::Picture(*this, "", {.at = {-6, 4}, .width = 108, .height = 108});
  amountText = kit::Label(*this, "", kit::TitleText(54), {.at = {30, -38}, .width = 104});
  doneIcon = kit::Picture(*this, "hud/done", {.at = {34, -36}, .width = 62, .active = false});

  _animator = Make<Animator>();
  // Only the icon swells, so the number and the tick hold still during a hit.
  _animator->Define("hit", Clip(0.22f).Scale(*tileIcon, kit::PulseKeys(0, 0.22f, 0.25f)));
}

void HUDGoalTile::SetTileData(int goalAmount, const Sprite& sprite, bool hideShadow) {
  amountText->SetActive(true);
  amountText->SetNumber(goalAmount);
  tileIcon->SetSprite(sprite);
  doneIcon->SetActive(false);
  _shadowImage->SetActive(!hideShadow);
}

void HUDGoalTile::UpdateGoal(int amount, bool playHitAnimation) {
  if (amount < 1) {
    OnComplete();
  } else {
    amountText->SetNumber(amount);
    // An undo can reopen a goal.
    amountText->SetActive(true);
    doneIcon->SetActive(false);
  }
  if (playHitAnimation) PlayHit();
}

void HUDGoalTile::PlayHit() { _animator->SetTrigger("hit"); }

void HUDGoalTile::HideShadow() { _shadowImage->SetActive(false); }

void HUDGoalTile::OnComplete() {
  amountText->SetActive(false);
  // Further updates at zero find the tick already active and do not replay its entrance.
  if (!doneIcon->IsActiveSelf()) kit::PopIn(*doneIcon);
}

}  // namespace mm
