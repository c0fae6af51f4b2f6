#pragma once

#include "core/data/mode_live_events.h"

namespace mm {

class Node;

// The tournaments and promotions, as the platform mode sees them.
class LiveEventsOfModes : public ModeLiveEvents {
 public:
  explicit LiveEventsOfModes(Node& stage) : _stage(stage) {}

  bool HasVipTournament() const override;
  void StartNewVipAfterPartyComplete() override;
  PromotionList GetRegularPromotions() const override;
  void PlatformModeChanged() override;

 private:
  Node& _stage;
};

}  // namespace mm
