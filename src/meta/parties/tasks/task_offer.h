#pragma once

#include <string>

namespace mm {

// What one row of the tasks popup sells. It outlives the popup, so that the row can be shown
// once more, as done, at the next opening.
struct TaskOffer {
  // The id and order of the row that builds all that is left of the party.
  static constexpr int kWholeParty = -1;

  int Id = kWholeParty;
  int Order = kWholeParty;
  std::string Description;
  std::string Icon;
  int Cost = 0;
  int CashReward = 0;
  bool IsCustomizable = false;
  // The task is new to the player, so its row makes an entrance.
  bool ShowAnimation = false;

  bool IsWholeParty() const { return Id == kWholeParty; }
};

}  // namespace mm
