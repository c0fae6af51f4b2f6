/*
 * Offers the bar's selected booster for cash and closes once the player holds it. Build reads the
 * selection, registers the popup with the bar and lays out the callout. A tap either buys through
 * the bar or opens the shop on top of this popup, and UpdateOnPurchase ends both paths.
 */
#include "hosting/boosters/buy_booster_popup_manager.h"

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {

void BuyBoosterPopupManager::Build() {
  GameInteractionsManager& bar = Port().Interactions();
  // A booster must be selected before this scene is built, since `value()` throws on an empty
  // selection.
  const GameBooster booster = bar.BoosterSelectedData.value();
  // The price is kept so that the label, the check and the tap all use the same number.
  boosterPrice = booster.cost;
  bar.buyBoosterPopupManager = this;
  AnnounceScreen();
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::BUY_BOOSTER, SCREEN_TYPE::PLAY_GAME);

  auto& popup = OpenCallout(booster.id, booster.name, [this] { CloseBuyBoosterPopup(); });
  // The plate carries the booster's own lettering.
  popup.Title().SetActive(false);
  kit::Picture(*popup.Title().Parent(), "RoruziZeriz/names/" + booster.name,
               {.at = {0, 6}, .height = 110});
  AddShowcase(popup, booster.id);
  kit::Paragraph(popup, booster.description);
  auto& buy = kit::Button(popup, WithThousands(boosterPrice), kit::Green, {.name = "BuyBooster"});
  buy.SetIcon("icons/cash");
  buy.OnClick([this] { OnPurchaseBoosterClicked(); });
  // The balance sits at the same height as in the level's HUD, below the safe area's top inset.
  Placed(
      Add<CashBalanceManager>(),
      {.anchor = Anchor::Top, .at = {0, GamesHUDManager::kBalanceY - Display().SafeInsets().top}});
}

void BuyBoosterPopupManager::OnPurchaseBoosterClicked() {
  auto& wexaMain = Get<WexaMain>();
  if (!wexaMain.CanPurchaseWithCash(boosterPrice)) {
    // The popup stays open and the level paused, so the player can come back from the shop and
    // buy.
    OpenShop();
    return;
  }
  Get<SFXManager>().PlayPurchaseTap();
  Port().Interactions().BuyBooster();
  wexaMain.UpdateCashBalances();
}

void BuyBoosterPopupManager::OpenShop() {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::SHOP_POPUP, SCREEN_TYPE::BUY_BOOSTER);
  Find<PopupsManager>()->ShowInnerPopup("ShopPopupScene");
}

void BuyBoosterPopupManager::UpdateOnPurchase(int newNumOfBoosterUses) {
  // A count of zero means that the player still has none, so the offer stays.
  if (newNumOfBoosterUses <= 0) return;
  // The lit copy is refreshed first, so it shows the new count while the popup leaves.
  SetBottomComponentsData(Port().Interactions().BoosterSelectedData->id);
  CloseBuyBoosterPopup();
}

Task<> BuyBoosterPopupManager::CloseBuyBoosterPopup() {
  // Unregistering comes before the animation, so the bar no longer holds this popup while it is
  // closing.
  Port().Interactions().buyBoosterPopupManager = nullptr;
  co_await kit::PopOut(Root());
  Port().isGamePaused = false;
  Get<WexaMain>().UnloadScene(level_scenes::kBuyBooster);
}

}  // namespace mm
