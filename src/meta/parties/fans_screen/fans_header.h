#pragma once

#include "engine/scene/node.h"

namespace mm {

class CashBalanceManager;
class Image;
class UIBadge;

// The top of the fans screen: the player's picture, rank and cash.
class FansHeader : public Node {
 public:
  static constexpr float kHeight = 400;
  // How far the column scrolls on under the header's lip.
  static constexpr float kScrollOverlap = 30;

  void UpdateHeaderData();
  CashBalanceManager& CashBalance() const { return *_cash; }

  Event<> ProfileClicked;
  Event<> RankClicked;

 private:
  void Build() override;

  Ref<UIBadge> _badge;
  Ref<Image> _badgeName;
  Ref<Node> _openedState, _lockedState, _connectButton;
  Ref<CashBalanceManager> _cash;
};

}  // namespace mm
