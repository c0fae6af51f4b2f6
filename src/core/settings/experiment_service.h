#pragma once

#include <vector>

#include "core/settings/experiment_dto.h"
#include "engine/core/object.h"

namespace mm {

// Puts the player in one group of each A/B experiment, once, and applies that group's effect.
class ExperimentService : public Object {
 public:
  Task<> DownloadExperimentsLists();
  void LoadLocalExperimentSettings();
  void HandleExperimentsList(const std::vector<ExperimentDto>& experiments);
  // The next start assigns the player again.
  void ClearActiveExperiments();

  int ChooseGroupBasedOnPercentage(const ExperimentDto& experiment) const;

 protected:
  void OnCreate() override;

 private:
  void RunExperiment(const ExperimentDto& experiment, int group);
  void ClearClientData(const ExperimentDto& experiment);
  void UpdateChatSettings(int experimentId, int group);
  void UpdateFailLevelSettings(int experimentId, int group);
  void AddExperimentEvent(int experimentId, int group);
};

}  // namespace mm
