#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

// The profile editor, over all of its parent; so far it only opens and closes. It starts inactive,
// and `SetActive(true)` opens it.
class ChangeNameAndPicturePopup : public Node {
 public:
  Event<> Closed;

 private:
  void Build() override;
  void OnEnable() override;
  Task<> Close(Ref<Node> window);
};

}  // namespace mm
