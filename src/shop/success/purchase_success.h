#pragma once

#include <vector>

#include "core/settings/store_item.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "shop/success/purchase_success_item.h"

namespace mm {

namespace kit {
class PushButton;
}  // namespace kit

class GridLayout;
class PurchaseSuccessSfxManager;
class Row;

// What a purchase gave, revealed row by row over the whole screen; the claim button closes it and
// its owner then flies the contents home. It covers its parent and starts hidden.
class PurchaseSuccess : public Node {
 public:
  static constexpr int NUM_OF_BIG_ITEMS = 3;

  // Builds the rows and starts revealing them; the owner shows the popup around this call.
  void SetData(const StoreItem& item);
  void PlayHideAnimation();
  // Locks the home before `PopupClosed`, so that every owner's flight ends by unlocking it.
  Task<> ClosePopup();
  void InvokePopupClosed() { PopupClosed.Raise(); }

  Event<> PopupClosed;

 private:
  void Build() override;
  void OnCreate() override;
  void OnEnable() override;
  void AddRow(const StoreItem& item, RewardRowKind kind, int amount, int source = 0);
  bool FitsBigRow(const StoreItem& item, RewardRowKind kind) const;
  Task<> RevealItems();

  Ref<Node> _window;
  Ref<Row> _bigObjectsHbox;
  Ref<GridLayout> _smallObjectsGrid;
  Ref<kit::PushButton> _claimButton;
  Ref<PurchaseSuccessSfxManager> _purchaseSuccessSfxManager;
  std::vector<Ref<PurchaseSuccessItem>> _bigItems, _smallItems;
  Task<> _revealing;
};

}  // namespace mm
