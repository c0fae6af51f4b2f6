#pragma once

#include "engine/scene/scene.h"

namespace mm {

class ScrollView;

// Every player level with its price in disco balls and its reward, as a road that climbs.
class RoadToFamePopupManager : public Scene {
 public:
  static constexpr const char* kSceneName = "RoadToFamePopupScene";

  Event<> PopupClosed;

  // How far up the road the list opens: 0 is its foot, 1 or more its top.
  static float ScrollPositionFor(int level);
  Task<> ClosePopup();
  void OpenChangeNamePopup();

 protected:
  void Build() override;
  void OnStart() override;

 private:
  void SetData(Node& list);

  Ref<ScrollView> _scrollView;
  Ref<Node> _changeNameAndPicture;
};

}  // namespace mm
