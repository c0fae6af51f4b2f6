#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

// An invisible rectangle that reports the nodes it watches as they come into it and go out of
// it, as a sensor would: once a frame, after the layout has settled. A node counts as inside
// while it is active and its bounds cross the zone's; touching the edge is not enough. A watched
// node that is destroyed is dropped without a report.
class TriggerZone : public Node {
 public:
  void Watch(Node& body);
  bool Holds(const Node& body) const;

  Event<Node&> Entered;
  Event<Node&> Left;

 private:
  struct Watched {
    Ref<Node> body;
    bool inside = false;
  };

  void AfterUpdate() override;
  bool Crosses(const Node& body) const;

  std::vector<Watched> _watched;
};

}  // namespace mm
