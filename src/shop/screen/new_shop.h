#pragma once

#include <functional>
#include <vector>

#include "engine/core/task.h"
#include "engine/ui/layout.h"

namespace mm {

class AdItemsContainer;

class CashGridNewShop;

// The shop's list, laid out afresh from the store and the ads: promotions, ad offers, then the
// catalogue's cash (one grid, where the first cash item stands) and bundles.
class NewShop : public Column {
 public:
  static constexpr int BASIC_HEIGHT = 4200;
  static constexpr int kBannerHeight = 700;

  NewShop() : Column({.spacing = 40, .padding = {0, 40, 0, 0}, .justify = Align::Start}) {}

  // The flag makes no difference to the layout.
  void SetItemsData(bool isPopup);
  // The same list, one of its cards a frame and then the rows of what its bundles hold, one a
  // frame, for a page that is not on screen yet. Laying the list out at once meanwhile supersedes
  // it, and the task ends.
  Task<> SetItemsDataOverFrames();
  void UpdateShopItems() { SetItemsData(false); }
  void RefreshLayoutGroup() { Rebuild(); }
  int ContentSize() const { return _contentSize; }

 private:
  using Part = std::function<void()>;

  void OnCreate() override;
  // Empties the list and gives the parts that fill it again: its cards in the list's order, then
  // the rows that go on its bundles' cards.
  std::vector<Part> Restart();
  void FinishItems();
  void AddPromotions(std::vector<Part>& parts);
  void AddAdItems(std::vector<Part>& parts);
  void AddStoreItems(std::vector<Part>& parts, std::vector<Part>& rows);

  Ref<CashGridNewShop> _cashGridNewShopObject;
  Ref<AdItemsContainer> _adItemsContainerObject;
  int _numOfPromotions = 0;
  int _contentSize = BASIC_HEIGHT;
  int _cashPosition = 0;
  // Counts the list's restarts, so that a list being laid out over frames sees that it is stale.
  int _layouts = 0;
};

}  // namespace mm
