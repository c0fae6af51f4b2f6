/*
 * Makes one portal piece per call and sets its sprite afterwards, since the setter does nothing
 * until the piece has a picture.
 */
#include "games/flood/portals/views/portal_feature_view.h"

#include "games/flood/portals/views/portal_modifier_view.h"

namespace mm::flood {

PortalModifierView& PortalFeatureView::CreatePortalView(Vec2 localPosition, Vec2 localScale,
                                                        Vec2 tileSize, const std::string& sprite) {
  auto& portal = CreatePiece<PortalModifierView>(*this, localPosition, localScale, tileSize);
  portal.SetSpriteRendererSprite(sprite);
  return portal;
}

}  // namespace mm::flood
