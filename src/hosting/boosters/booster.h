#pragma once

#include "hosting/boosters/booster_face.h"
#include "kit/buttons.h"

namespace mm {

class GameInteractionsManager;
struct GameBooster;

// One button of the booster bar. It is named "Booster" and its booster's id.
class Booster : public kit::Pressable {
 public:
  Booster(GameInteractionsManager& bar, int boosterId, int slotId)
      : _bar(bar), _id(boosterId), _slotId(slotId) {}

  int Id() const { return _id; }
  int SlotId() const { return _slotId; }
  BoosterState CurrentState() const { return _currentState; }
  // Follows the inventory and the reward timers.
  void UpdateBooster();
  void ShowFace(bool toShow) { _look->SetActive(toShow); }

 private:
  void Build() override;
  void OnBoosterClicked();
  BoosterState StateOf(const GameBooster& row) const;

  GameInteractionsManager& _bar;
  int _id;
  int _slotId;
  BoosterState _currentState = BoosterState::Usable;
  Ref<BoosterFace> _look;
};

}  // namespace mm
