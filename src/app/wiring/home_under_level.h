/*
 * Adapts the home to the interface that the level flow talks to, holding only a reference to the
 * stage, which must outlive this object.
 */
#pragma once

#include "hosting/flow/level_home.h"

namespace mm {

class HomeInteractorsOnboardingManager;
class HomeManager;
class Node;

// The main scene's home as the host sees it under a level.
class HomeUnderLevel : public LevelHome {
 public:
  explicit HomeUnderLevel(Node& stage) : _stage(stage) {}

  std::optional<std::string> PartyBackground() const override;
  void Hide() override;
  void Show() override;
  void OnGameQuit() override;
  void OnLeftFromQuitPopup() override;
  void OnLevelWon() override;
  void OnRewardsShown(int stars) override;
  bool IsInPlayLesson() const override;
  void EndPlayLesson() override;
  bool IsVipMode() const override;

 private:
  // Both helpers look up their target on every call; use the reference at once and don't store it,
  // as the home may be gone later.
  HomeManager& Home() const;
  HomeInteractorsOnboardingManager& PlayLesson() const;

  Node& _stage;
};

}  // namespace mm
