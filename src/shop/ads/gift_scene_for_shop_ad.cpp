/*
 * Passes the rule's ConfigAmount to its gift and unloads the scene once that gift is claimed.
 */
#include "shop/ads/gift_scene_for_shop_ad.h"

#include "home/gift/gift.h"
#include "hosting/flow/wexa_main.h"
#include "shop/ads/ad_services.h"

namespace mm {

void GiftSceneForShopAd::Build() { _gift = Add<Gift>(); }

void GiftSceneForShopAd::SetData(const RewardedAdService& service) {
  _gift->SetGiftData(service.ConfigAmount);
  _gift->GiftClaimed.Subscribe(*this, &GiftSceneForShopAd::OnGiftClaimed);
}

void GiftSceneForShopAd::OnGiftClaimed() {
  // Dropped first, so a repeated event cannot unload twice.
  _gift->GiftClaimed.Unsubscribe(*this);
  Get<WexaMain>().UnloadScene("GiftSceneAd");
}

}  // namespace mm
