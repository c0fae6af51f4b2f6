#pragma once

#include "core/data/logic_services.h"

namespace mm {

class DataManager;
class Node;

// Makes the logic services of every layer for the data hub, which owns them, in the order that
// the start-up fixes: a service may use those made before it.
class ServicesStartUp : public LogicServices {
 public:
  explicit ServicesStartUp(Node& stage) : _stage(stage) {}

  void InitLogicServices() override;
  void CheckForUnlockScene() override;
  void OnDataManagerReady() override;
  void InitSocialManagers(bool isTutorial) override;
  void InitDailyChallengeManager() override;
  void StartVipBoard() override;

 private:
  DataManager& Hub() const;
  void StartAnalytics();
  void InitTimers();
  void InitProgressionManager();
  void StartInstances();
  void InitRewardTimersManager();

  Node& _stage;
};

}  // namespace mm
