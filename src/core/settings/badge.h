#pragma once

#include <string>
#include <vector>

#include "core/settings/user_scene.h"
#include "platform/lists.h"

namespace mm {

// A fans rank. The player holds the rank that owns the party being built.
struct Badge {
  int id = 0;
  std::string name;
  int fans_requirement = 0;
  std::vector<int> partyIds;

  bool Owns(int partyId) const { return Has(partyIds, partyId); }

  void Fields(JsonFields& f) {
    f("id", id);
    f("name", name);
    f("fans_requirement", fans_requirement);
    f("party_ids", partyIds);
  }
};

// A rank with its parties, in the order of the fans screen.
struct BadgeGroup {
  int id = 0;
  std::string name;
  BADGE_GROUP_STATUS status = BADGE_GROUP_STATUS::LOCKED;
  std::vector<UserScene> parties;
};

}  // namespace mm
