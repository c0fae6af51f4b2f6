#pragma once

#include "engine/core/object.h"

namespace mm {

// Remembers whether the player has had the free pack that follows their first empty deck.
class CardsOnboarding : public Object {
 public:
  static bool IsPending(const Preferences& prefs);
  void CheckForOnboardingIncrement();

 protected:
  void OnCreate() override;

 private:
  void FinishIfAt(int step);
};

}  // namespace mm
