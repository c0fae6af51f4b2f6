#pragma once

#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "games/common/input_holds.h"

namespace mm {
class SwipeHandler;
}

namespace mm::card_solitaire {

class CardMatch_LevelMaster;

// Reads the player's taps: a free matching board card goes to the pile, a tap on the pot draws
// or, on the first levels, shows how the player could match; a quiet spell shows the idle hint.
class CardMatch_TouchManager : public Object {
 public:
  explicit CardMatch_TouchManager(CardMatch_LevelMaster& levelMaster) : levelMaster(levelMaster) {}

  void setIdleAnim(bool on) { idleAnimPlaying = on; }

 private:
  void OnCreate() override;
  void Update() override;
  void OnTestKey(Key key);
  void checkRaycast(Vec2 point);
  void pressCard(int id);
  void pressPot();
  bool reserveHelp();
  Task<> takeBoardCard(int id);
  Task<> waitGetPot();

  CardMatch_LevelMaster& levelMaster;
  Ref<SwipeHandler> _swipes;
  float idleCheckTime = 2;
  float timePassed = 0;
  bool idleAnimPlaying = true;
  // A card on its way from the board or the pot holds the board and the booster buttons.
  InputHolds::Hold _taking;
};

}  // namespace mm::card_solitaire
