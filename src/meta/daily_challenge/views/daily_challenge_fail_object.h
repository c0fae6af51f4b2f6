#pragma once

#include "engine/ui/layout.h"

namespace mm {

class DailyChallenge;

// What leaving a level costs during the daily challenge: the levels won so far, and those to go.
class DailyChallengeFailObject : public Column {
 public:
  DailyChallengeFailObject() : Column({.spacing = 24}) {}

  void SetData(const DailyChallenge& dc);
};

}  // namespace mm
