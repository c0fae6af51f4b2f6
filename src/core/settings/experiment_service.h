#pragma once

#include <vector>

#include "core/settings/experiment_dto.h"
#include "engine/object.h"

namespace mm {

// Puts the player in one group of each A/B experiment, once, and applies that group's effect.
class ExperimentService : public Object {
 public:
  Task<> DownloadExperimentsLists();
  void LoadLocalExperimentSettings();
  void HandleExperimentsList(const std::vector<ExperimentDto>& experiments);
  // The next start assigns the player again.
  void ClearActiveExperiments();

  static int ChooseGroupBasedOnPercentage(const ExperimentDto& experiment);

 protected:
  void OnCreate() override;
};

}  // namespace mm
