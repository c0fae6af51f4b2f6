#pragma once

#include <string>

#include "games/common/view.h"

namespace mm::flood {

class PortalModifierView;

// Where the portals of the board are made.
class PortalFeatureView : public View {
 public:
  PortalModifierView& CreatePortalView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize,
                                       const std::string& sprite);
};

}  // namespace mm::flood
