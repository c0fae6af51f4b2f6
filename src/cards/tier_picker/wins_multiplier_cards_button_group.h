#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace mm {

class WinsMultiplierCardButton;

// The row of all the tiers, one of which is selected. A locked one only shakes when pressed.
class WinsMultiplierCardsButtonGroup : public Row {
 public:
  WinsMultiplierCardsButtonGroup();

  Event<int> TierPicked;

  // Selects REGULAR in place of a tier that is locked or unknown. Returns the tier selected.
  int Select(int type);

 protected:
  void Build() override;

 private:
  void OnCardClicked(WinsMultiplierCardButton& button);
  void ResetTabs();

  std::vector<Ref<WinsMultiplierCardButton>> _cardButtons;
};

}  // namespace mm
