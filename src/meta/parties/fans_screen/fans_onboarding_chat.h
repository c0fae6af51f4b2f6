#pragma once

#include "engine/scene/node.h"

namespace mm {

// The short chat after the first party leader has been picked. It leads on to the second party.
class FansOnboardingChat : public Node {
 public:
  void StartDialogue(int selectedManager);

 private:
  // Anyone but the picked leader.
  int GetRandomManager(int selectedManager) const;
  Task<> ContinueToNextParty();
};

}  // namespace mm
