#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

enum class PopupToShow {
  Monetization = 0,
  NoMoreDice = 1,
  Info = 2,
  Onboarding = 3,
  Welcome = 4,
  NewWeek = 5,
  NewWinnersWeek = 6,
  NoMoreDiceAd = 7
};

// The base of the board's popups, which fill the popup layer of the board screen.
class VipPopup : public Node {
 public:
  VipPopup() { Stretch(); }

  virtual void SetCallback(Callback<> callback) = 0;
  virtual void ClosePopup() { Destroy(); }
};

// Shows the board's popups one at a time; showing one removes the one before.
class PopupsService : public Node {
 public:
  void Show(Callback<> callback, PopupToShow kind);
  // For controls that name the kind; an unknown name shows nothing.
  void OnPop(std::string_view kindName);
  Node* GetCurrentPopupObject() const { return _currentPopup.Get(); }

 private:
  void Build() override { Stretch(); }
  void SetCurrentPopup(PopupToShow kind);

  Ref<VipPopup> _currentPopup;
  Callback<> _onCallback;
};

}  // namespace mm
