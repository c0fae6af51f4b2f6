#pragma once

#include "engine/scene/scene.h"

namespace mm {

class Animator;
class ScrollView;

// "BadgesPopup": the ten ranks along a winding road, the highest on top.
class BadgesPopup : public Scene {
 public:
  static constexpr char kSceneName[] = "BadgesPopup";

  // Shows the rank that many below the player's as the current one.
  void SetData(int rankUpAnim);

 private:
  void Build() override;
  void OnStart() override;
  void DrawRoad(int currentBadgeID);
  Task<> ClosePopup();
  Task<> AskAheadForDetails();

  Ref<ScrollView> _scrollView;
  Ref<Node> _road, _badgesVbox;
  Ref<Animator> _animator;
};

}  // namespace mm
