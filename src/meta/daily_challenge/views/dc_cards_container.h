#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace mm {

class DailyChallenge;
class DailyChallengeLevelCardView;

// A prepared row of level cards for challenges of one length.
class DcCardsContainer : public Row {
 public:
  explicit DcCardsContainer(int levelCount);

  void SetData(const DailyChallenge& challenge);
  int LevelCount() const { return _levelCount; }

  std::vector<Ref<DailyChallengeLevelCardView>> cardsList;

 private:
  void Build() override;

  int _levelCount;
};

}  // namespace mm
