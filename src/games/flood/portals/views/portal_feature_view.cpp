#include "games/flood/portals/views/portal_feature_view.h"

#include "games/flood/portals/views/portal_modifier_view.h"

namespace mm::flood {

PortalModifierView& PortalFeatureView::CreatePortalView(Vec2 localPosition, Vec2 localScale,
                                                        Vec2 tileSize, const std::string& sprite) {
  PortalModifierView& portal = Add<PortalModifierView>(tileSize);
  portal.SetPosition(localPosition);
  portal.SetScale(localScale);
  portal.SetSpriteRendererSprite(sprite);
  return portal;
}

}  // namespace mm::flood
