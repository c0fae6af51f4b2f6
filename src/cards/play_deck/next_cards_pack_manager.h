#pragma once

#include "engine/scene/node.h"

namespace mm {

class HomePlayManager;
class TimerRemainningTime;

// The countdown under an empty deck. When the next free card is due, it has the deck ask for a
// turn on the home to show the card arriving.
class NextCardsPackManager : public Node {
 public:
  explicit NextCardsPackManager(HomePlayManager& deck) : _homePlayManager(deck) {}

  bool IsPackWaiting() const { return _isPackWaiting; }
  // The last card of an arrival has landed.
  void ClaimNewPackOfCards(bool updateData, bool onboardingPack);

 protected:
  void Build() override;
  void OnEnable() override;
  void OnDisable() override { StopTimer(); }

 private:
  void SetAndInitTimer();
  float SecondsToNextCard() const;
  void OnReachedTime();
  void StopTimer();

  HomePlayManager& _homePlayManager;
  Ref<TimerRemainningTime> _nextPackTimer;
  bool _isPackWaiting = false;
};

}  // namespace mm
