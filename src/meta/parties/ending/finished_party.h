#pragma once

#include "engine/scene/scene.h"

namespace mm {

// "FinishedPartyPopup": a finished party builds itself once more, task by task.
class FinishedParty : public Scene {
 public:
  void SetParty(int partyNum);
  void CloseButtonPressed();

 private:
  void OnCreate() override;
};

}  // namespace mm
