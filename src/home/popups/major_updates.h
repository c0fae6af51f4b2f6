#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace mm {

class ClaimEventReward;

// "MajorUpdatesScene": greets a player who has updated the app with a gift.
class MajorUpdates : public Scene {
 public:
  void SetMajorUpdatesData(Callback<> onClosed);
  void HideMainObject() { _mainObject->SetActive(false); }
  void ClosePopup();

 private:
  void Build() override;

  Ref<Node> _mainObject;
  Ref<ClaimEventReward> _claimEventReward;
  Callback<> _onPopupClosed;
};

}  // namespace mm
