#pragma once

#include <optional>

#include "core/settings/store_item.h"
#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class Image;
class ShopBundle;
class Text;

// The one-page view of what the first-time offer gave: the bought item as one picture, or as its
// bundle card. The claim flies the contents home. It covers its parent and starts hidden.
class PurchaseComplete : public Node {
 public:
  void SetData(const StoreItem& item);
  void OnClick();
  void CloseScene() { OnPopupClosed.Raise(); }
  kit::PushButton& ClaimButton() const { return *claimbutton; }

  // The new bundle picture of a store key, when "store_test" asks for the new art.
  static std::optional<Sprite> NewBundleSprite(const std::string& storeKey);

  Event<> OnPopupClosed;

 private:
  void Build() override;
  void ResetPage();

  Ref<Node> tapToText, bundleBGImage, _page;
  Ref<Text> amount;
  Ref<Image> cashPackImage, _newBundleImage;
  Ref<ShopBundle> bundle;
  Ref<kit::PushButton> claimbutton;
  std::optional<StoreItem> _item;
};

}  // namespace mm
