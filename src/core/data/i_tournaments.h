#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/settings/reward.h"
#include "engine/core/object.h"

namespace mm {

// The tournaments, as the hub's facades reach their Mania ladders and level-end icons.
class ITournaments : public Object {
 public:
  virtual std::optional<Reward> GetCurrentManiaReward(int tournamentId) const = 0;
  virtual int GetRewardCurrentProgress(int tournamentId) const = 0;
  virtual int GetRewardMaxProgress(int tournamentId, int milestoneId) const = 0;
  virtual void ClaimManiaReward(int tournamentId) = 0;
  // What the last won level added to each event, by the address of its goal icon.
  virtual const std::map<std::string, int>& LevelEndIcons() const = 0;
};

}  // namespace mm
