/*
 * Shows one promotion as a card in the shop's list. Build makes the card empty; SetBannerData then
 * needs a promotion with a store item, which NewShop checks beforehand, and appends the contents
 * to the row, so a card is filled once. When the countdown ends, the shop is laid out again
 * instead of the card changing itself.
 */
#include "shop/promotions/promotion_shop_banner.h"

#include <cmath>

#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"
#include "shop/offers/shop_bundle_item.h"
#include "shop/popups/shop_popup_scene.h"
#include "shop/promotions/promotion_popups.h"
#include "shop/screen/shop_manager.h"

namespace mm {
namespace {

constexpr Vec2 kBannerSize{940, 307};
// The contents sit in the middle of the cream below the banner, their two-line names clear of
// its edge, with the button beside them.
constexpr Vec2 kContentsAt{-130, -120};
constexpr Vec2 kOpenButtonAt{-210, 150};

}  // namespace

void PromotionShopBanner::Build() {
  SetSize(kSize);
  kit::Panel(*this, kit::Surface::Frame, {.width = kSize.x, .height = kSize.y});
  kit::Panel(*this, kit::Surface::Cream, {.width = kSize.x - 56, .height = kSize.y - 80}).SetY(8);
  promotionBanner = kit::Picture(*this, "",
                                 {.anchor = Anchor::Top,
                                  .at = {0, -30},
                                  .width = kBannerSize.x,
                                  .height = kBannerSize.y,
                                  .pivot = Anchor::Top});
  _name = kit::Label(*this, "", kit::TitleText(70),
                     {.anchor = Anchor::Top, .at = {0, -110}, .width = 800});
  _contents = kit::RowOf(*this, 4, {.at = kContentsAt});
  _timer = Placed(Add<TimerRemainningTime>(), {.anchor = Anchor::TopLeft, .at = {150, -24}});
  auto& open = kit::Button(*this, "See Offer", kit::Green,
                           {.name = "SeePromotion",
                            .anchor = Anchor::BottomRight,
                            .at = kOpenButtonAt,
                            .width = 340,
                            .height = 130});
  open.OnClick([this] { OnClick(); });
  kit::Pulse(open, 0.04f, 1.4f);
  auto& touch = Add<Button>();
  touch.Stretch();
  // Moved to second place, right after the frame, so the See Offer button stays in front of this
  // card-wide one and gets its own taps.
  touch.SetIndexInParent(1);
  touch.OnClick([this] { OnClick(); });
}

void PromotionShopBanner::SetBannerData(PromotionPtr promotion) {
  _promotion = std::move(promotion);
  _timer->StartTimer(std::ceil(_promotion->durationLeft));
  _timer->OnTimerEnded.Subscribe(*this, &PromotionShopBanner::OnTimerEnded);
  const std::string banner = PromotionPopups::AssetPicture(*this, _promotion->assets.banner);
  promotionBanner->SetSprite(banner);
  _name->SetText(_promotion->name);
  _name->SetActive(banner.empty());
  const StoreItem& item = *_promotion->storeItem;
  // Each entry fills one of the booster, card and cash arguments and leaves the others null or 0.
  // Packs, dice, gifts and unlimited play get no entry here.
  if (item.coins > 0)
    _contents->Add<ShopBundleItem>().SetItemData(nullptr, nullptr, item.coins, BundleType::Special);
  for (const StoreCard& card : item.cards)
    _contents->Add<ShopBundleItem>().SetItemData(nullptr, &card, 0, BundleType::Special);
  for (const StoreBooster& booster : item.boosters)
    _contents->Add<ShopBundleItem>().SetItemData(&booster, nullptr, 0, BundleType::Special);
}

void PromotionShopBanner::OnClick() {
  // A tap before SetBannerData has no promotion to open and does nothing.
  if (_promotion) {
    PromotionPopups::Open(*this, _promotion->promotionId, PromotionPopups::Opening::Immediate);
  }
}

void PromotionShopBanner::OnTimerEnded() {
  _timer->OnTimerEnded.Unsubscribe(*this);
  const auto shop = Find<ShopManager>();
  if (!shop) return;
  if (const Ref<ShopPopupScene> popup = shop->shopPopupSceneInstance) popup->UpdateShopData();
  // Comes last, through a local ref: a new layout destroys the list's children, which can include
  // this card, so no member may be used afterwards.
  shop->SetShopData();
}

}  // namespace mm
