#pragma once

#include "engine/scene/node.h"

namespace mm {

class CustomizationItem;
class Party;
class Text;
struct PartyTask;

namespace kit {
class PushButton;
}

// The panel that slides in over the home to choose the look of a task that has just been built.
// Only a choice closes it, and it then removes itself.
class CustomizationManager : public Node {
 public:
  explicit CustomizationManager(Party& party);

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
  Ref<Node> _actionPanel, _itemsContainer;
  Ref<Text> _taskName;
  Ref<kit::PushButton> _confirmButton, _adButton;
  Ref<CustomizationItem> _currentSelectedItem;
  int _parentTaskOrder = 0;
  bool _interactable = false;
};

}  // namespace mm
