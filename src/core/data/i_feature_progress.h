#pragma once

#include <optional>

#include "core/settings/consts.h"
#include "core/settings/progression_level.h"
#include "engine/core/object.h"

namespace mm {

// The player levels that open the features, as the hub's facades read and mark them.
class IFeatureProgress : public Object {
 public:
  // None for a feature that no level opens.
  virtual std::optional<ProgressionLevel> GetLevelByFeatureId(FEATURES feature) const = 0;
  virtual int GetFeatureUnlockLevel(FEATURES feature) const = 0;
  virtual bool IsFeatureUnlocked(FEATURES feature) const = 0;
  virtual void OnFeatureUnlocked(FEATURES feature) = 0;
};

}  // namespace mm
