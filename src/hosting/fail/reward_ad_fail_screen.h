#pragma once

#include "engine/ui/layout.h"

namespace mm {

class PlatformLevelEnd;

// The second fail screen's offer to play on for watching an ad.
class RewardAdFailScreen : public Column {
 public:
  RewardAdFailScreen(PlatformLevelEnd& platformLevelEnd, int movesNumber)
      : Column({.spacing = 24}), _platformLevelEnd(platformLevelEnd), _moves(movesNumber) {}

 private:
  void Build() override;
  void OnWatchAdButtonPressed();
  void AdCompleted();
  void AdClosed();
  void StopListening();

  PlatformLevelEnd& _platformLevelEnd;
  int _moves;
};

}  // namespace mm
