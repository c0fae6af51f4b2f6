/*
 * Draws the gold roll button and turns a click into a Roll on the dice controller.
 */
#include "meta/vip_board/board/vip_dice_button.h"

#include "home/audio/haptics_manager.h"
#include "kit/kit.h"
#include "meta/vip_board/board/dice_controller.h"

namespace mm {

void VipDiceButton::Build() {
  Place({.width = 300, .height = 300});
  SetDimsWhenDisabled(true);
  kit::Glow(Face(), kit::Gold.top.WithAlpha(0.45f), {.width = 440});
  kit::Disc(Face(), kit::Gold, {.width = 300});
  kit::Picture(Face(), "vip_board/die_5", {.at = {0, 30}, .width = 150});
  kit::Label(Face(), "ROLL", kit::TitleText(60).Outlined(kit::Gold.lip), {.at = {0, -82}});
}

void VipDiceButton::OnClicked() {
  kit::Pressable::OnClicked();
  // The test guards the roll alone, so the haptic pulse comes even when no controller is held.
  if (_diceController) _diceController->Roll();
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
}

}  // namespace mm
