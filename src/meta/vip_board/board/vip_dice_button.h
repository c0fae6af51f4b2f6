/*
 * A pressable that holds the dice controller its click rolls; SetDiceController swaps it, and the
 * next click uses the new one.
 */
#pragma once

#include "kit/buttons.h"

namespace mm {

class DiceController;

// The board's roll button.
class VipDiceButton : public kit::Pressable {
 public:
  explicit VipDiceButton(DiceController& diceController) : _diceController(diceController) {}

  void SetDiceController(DiceController& diceController) { _diceController = diceController; }

 private:
  void Build() override;
  void OnClicked() override;

  Ref<DiceController> _diceController;
};

}  // namespace mm
