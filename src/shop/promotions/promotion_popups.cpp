/*
 * Finds a live promotion, picks the scene that sells it, and opens or hides that scene. `Open`
 * packs what the popup needs into a callback and passes it, with the scene's name, to the home's
 * queue or to the main scene's popups manager. The piggy bank ends by calling `Hide`, which puts
 * the home back in order before the opener's `closed` runs.
 */
#include "shop/promotions/promotion_popups.h"

#include "cards/play_deck/home_play_manager.h"
#include "core/content/asset_downloader.h"
#include "core/logging/wexa_logger.h"
#include "engine/draw/picture_library.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "shop/promotions/piggy_promotion.h"
#include "shop/promotions/promotion_scene_popup.h"

namespace mm::PromotionPopups {

void Hide(const Object& context, const char* sceneName, Callback<> closed) {
  const auto home = context.Find<HomeManager>();
  context.Find<HomeInteractorsManager>()->HidePopup(
      sceneName, {home.Get(), [home, closed = std::move(closed)] {
                    // The home is marked free before the deck is checked, and `closed` comes last,
                    // so an opener that goes on from there finds the home ready.
                    home->Pictures().ReleaseUnused();
                    home->IsHomePopupsOpen = false;
                    home->homePlayManager->CheckCardsAndAdjustStatus();
                    closed();
                  }});
}

const char* SceneName(const Promotion& promotion) {
  return promotion.IsBanked() ? "PiggyPromotionScene" : "PromotionScene";
}

PromotionPtr FindLive(const Object& context, int promotionId) {
  return FindPromotion(context.Get<PromotionManager>().GetPromotions(), promotionId);
}

std::string AssetPicture(const Object& context, const std::string& url) {
  return context.Get<AssetDownloader>().GetAssetFromResources(url);
}

bool Open(const Object& context, int promotionId, Opening opening, std::function<void()> closeBoard,
          Callback<> closed) {
  const PromotionPtr promotion = FindLive(context, promotionId);
  // Checked before any popup is asked for, so an id that is no longer live leaves the home's queue
  // untouched.
  if (!promotion || !promotion->storeItem) {
    WexaLogger::LogWarning(context, "No live promotion " + std::to_string(promotionId));
    return false;
  }
  const auto scene = context.Find<MainSceneManager>();
  const std::string name = SceneName(*promotion);
  // Captures by value, as it may run after `Open` has returned. The piggy bank gets the promotion
  // found above, while the regular popup gets the id and is the only one to receive `closeBoard`.
  // If the popup is not found, nothing is filled.
  Callback<> fill{scene.Get(), [scene, promotion, promotionId, closeBoard, closed] {
                    if (promotion->IsBanked()) {
                      if (const auto piggy = scene->Find<PiggyPromotion>()) {
                        piggy->SetPiggyPromotionData(promotion);
                        piggy->SetClosedCallback(closed);
                      }
                    } else if (const auto popup = scene->Find<PromotionScenePopup>()) {
                      popup->SetPromotionPopupData(promotionId, closeBoard);
                      popup->SetClosedCallback(closed);
                    }
                  }};
  // Only `HomeButton` passes on the queue's own answer. For `HomePopup`, true means that the
  // request was made, not that the popup already shows.
  switch (opening) {
    case Opening::HomePopup:
      context.Find<HomeInteractorsManager>()->AskShowPopup(name, std::move(fill));
      return true;
    case Opening::HomeButton:
      return context.Find<HomeInteractorsManager>()->AskShowImmidiatePopup(name, std::move(fill));
    case Opening::Immediate:
      scene->popupsManager->ShowInnerPopup(name, std::move(fill));
      return true;
  }
  return false;
}

}  // namespace mm::PromotionPopups
