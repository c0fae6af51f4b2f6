#pragma once

#include "engine/scene/node.h"

namespace mm {

class CashBalanceManager;
class CustomizationItem;
class Party;
class Text;
struct PartyTask;

namespace kit {
class PushButton;
}

// The panel that slides in over the home to choose the look of a task that has just been built.
// Only a choice closes it, and it then removes itself. The task's cash is credited already, but
// flies to the home only after the choice: the panel's balance leaves it out until then.
class CustomizationManager : public Node {
 public:
  CustomizationManager(Party& party, int taskCash);

  void OpenPanelAndSetData(const PartyTask& task);

 private:
  void Build() override;
  // How many variants, counted from the last, an ad unlocks.
  int AdVariantCount() const;
  void OnOptionSelected(CustomizationItem& selectedItem);
  void Preview(CustomizationItem& item);
  void OnSelectionConfirmed();
  void ShowRewardAd();
  void OnAdEnded(bool isRewarded);
  void OnItemPurchased(bool isFree);
  void OnUIPlaced() { _interactable = true; }
  void ClosePanel() { Destroy(); }

  Ref<Party> _party;
  int _taskCash;
  Ref<CashBalanceManager> _cash;
  Ref<Node> _actionPanel, _itemsContainer;
  Ref<Text> _taskName;
  Ref<kit::PushButton> _confirmButton, _adButton;
  Ref<CustomizationItem> _currentSelectedItem;
  int _parentTaskOrder = 0;
  bool _interactable = false;
};

}  // namespace mm
