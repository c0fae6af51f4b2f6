#pragma once

#include "engine/scene/scene.h"

namespace mm {

// "RankUpPopup": announces the player's new rank.
class RankUpPopup : public Scene {
 public:
  // "You are now a", or "an" before a rank that starts with "E".
  static std::string Announcement(const std::string& rankName);

 private:
  void Build() override;
  void OnStart() override;
  void OnClick();
};

// "WeekOverPopup": the player's rank at the start of a new week.
class WeekOverPopup : public Scene {
 private:
  void Build() override;
  void OnStart() override;
  Task<> OnClick();
};

}  // namespace mm
