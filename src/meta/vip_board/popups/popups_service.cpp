/*
 * Creates the popup for a requested kind as a child of this layer, after destroying the one
 * before. Show takes the kind as an enum value and hands a callback to the new popup, while OnPop
 * takes a name and passes no callback. Both end in SetCurrentPopup, the one place that replaces
 * the popup.
 */
#include "meta/vip_board/popups/popups_service.h"

#include <array>

#include "meta/vip_board/popups/tutorial_manager_vip_board.h"
#include "meta/vip_board/popups/vip_monetization.h"
#include "meta/vip_board/popups/vip_no_more_dice.h"
#include "meta/vip_board/popups/vip_notices.h"
#include "meta/vip_board/popups/vip_welcome.h"

namespace mm {
namespace {

// The order must match PopupToShow, because OnPop casts an index here to the enum: "Welcome" is at
// 4, which is PopupToShow::Welcome.
constexpr std::array<std::string_view, 8> kKindNames{"Monetization",   "NoMoreDice",  "Info",
                                                     "Onboarding",     "Welcome",     "NewWeek",
                                                     "NewWinnersWeek", "NoMoreDiceAd"};

}  // namespace

void PopupsService::Show(Callback<> callback, PopupToShow kind) {
  _onCallback = callback;
  SetCurrentPopup(kind);
  // Must follow SetCurrentPopup, or the callback would go to the popup being replaced.
  if (callback && _currentPopup) _currentPopup->SetCallback(std::move(callback));
}

void PopupsService::OnPop(std::string_view kindName) {
  for (std::size_t index = 0; index < kKindNames.size(); ++index) {
    if (kKindNames[index] == kindName) return SetCurrentPopup(static_cast<PopupToShow>(index));
  }
}

void PopupsService::SetCurrentPopup(PopupToShow kind) {
  // Nothing has been shown before the first call, hence the test.
  if (_currentPopup) _currentPopup->Destroy();
  switch (kind) {
    case PopupToShow::Monetization:
      _currentPopup = Add<VipMonetization>();
      break;
    case PopupToShow::NoMoreDice:
      _currentPopup = Add<VipNoMoreDice>();
      break;
    case PopupToShow::Info:
      _currentPopup = Add<VipInfo>();
      break;
    case PopupToShow::Onboarding:
      _currentPopup = Add<TutorialManagerVIPBoard>();
      break;
    case PopupToShow::Welcome:
      _currentPopup = Add<VipWelcome>();
      break;
    case PopupToShow::NewWeek:
      _currentPopup = Add<VipNewWeek>();
      break;
    case PopupToShow::NewWinnersWeek:
      _currentPopup = Add<WinnersNewWeek>();
      break;
    case PopupToShow::NoMoreDiceAd:
      _currentPopup = Add<VipAdNoMoreDice>();
      break;
  }
}

}  // namespace mm
