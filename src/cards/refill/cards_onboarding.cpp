#include "cards/refill/cards_onboarding.h"

#include "platform/preferences.h"

namespace mm {
namespace {

constexpr const char* kPackCounterKey = "pack_counter";
constexpr int kNotStarted = 0;
// Older versions gave the free pack twice; whoever had the first is done.
constexpr int kHalfDone = 1;
constexpr int kDone = 2;

}  // namespace

bool CardsOnboarding::IsPending(const Preferences& prefs) {
  return prefs.GetInt(kPackCounterKey) < kDone;
}

void CardsOnboarding::OnCreate() { FinishIfAt(kHalfDone); }

void CardsOnboarding::CheckForOnboardingIncrement() { FinishIfAt(kNotStarted); }

void CardsOnboarding::FinishIfAt(int step) {
  if (Prefs().GetInt(kPackCounterKey) == step) Prefs().SetInt(kPackCounterKey, kDone);
}

}  // namespace mm
