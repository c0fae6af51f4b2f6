#pragma once

#include <string>
#include <vector>

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

class DuvireDizo_Charge;
struct Selection;

// A charge gains a level whenever the dot on its cell is collected. At the fourth it clears the
// cells around it, and a new one appears elsewhere.
class Charges : public Mechanic {
 public:
  using ChargeRefs = std::vector<Ref<DuvireDizo_Charge>>;

  using Mechanic::Mechanic;

  Task<> InitCharge(Cells positions);
  const ChargeRefs& All() const { return ChargeList; }
  Cells Positions() const;

  // A booster's cells, which count in the next collection.
  void MarkHit(const Cells& cells) { RocketChargeList = cells; }
  // Raises the charges that the selection hits, and notes those whose dots are about to change.
  void CheckCharge(const Selection& selection);
  bool HasTransitions() const { return !ChargeTransitionList.empty(); }
  void TriggerTransitions(const std::string& trigger);
  void SetChargeColor();
  // Shows the new levels and starts the explosions.
  void UpdateChargeAnimation();
  bool isChargeInprocess() const { return ExplodeList > 0; }
  // For testers: one more hit sets each of them off.
  void AlmostFillAll();
  // Above, or back below, the dark layer of a booster or a lesson.
  void PutOnTop();
  void ResetToOriginalSettings();

 private:
  void Place(Cell cell);
  void Set_Charge_Color(DuvireDizo_Charge& charge);

  // Charges that fill up in one collection explode together, and share the next one.
  Task<> Explode(ChargeRefs full);
  Cells ClaimSurroundings(const ChargeRefs& full, Cells& specialTiles);
  void ShowImpact(const ChargeRefs& full, const Cells& blasted);
  void ShowDebris(const Cells& blasted, const Cells& specialTiles);
  void Respawn(const ChargeRefs& spent);

  ChargeRefs ChargeList;
  ChargeRefs ChargeTransitionList;
  Cells RocketChargeList;
  // The explosions under way.
  int ExplodeList = 0;
  // A charge has filled up during a collection that has not yet set it off.
  InputHolds::Hold _full;
};

}  // namespace mm::connect_dots
