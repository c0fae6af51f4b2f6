/*
 * Hosts the gift box in two scenes that use the same Gift node but differ in how the box is paid
 * for and closed. GiftScene takes its gift id from preferences, with 3 as the fallback, and in
 * Stars mode pays for the box on creation, ahead of the claim; after the claim it refreshes the
 * home, moves the mode on if a change is due and hides itself. EventGiftScene shows the id it is
 * given and closes through the home's interactors manager.
 */
#include "home/gift/gift_scene.h"

#include "core/data/data_manager.h"
#include "core/data/data_mode_manager.h"
#include "engine/core/waits.h"
#include "home/gift/gift.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/end_of_content_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr int kFallbackGiftId = 3;

}  // namespace

void GiftScene::Build() { _gift = Add<Gift>(); }

void GiftScene::OnCreate() {
  const int giftId = Prefs().GetInt("default_gift_id", kFallbackGiftId);
  _gift->GiftClaimed.Subscribe(*this, &GiftScene::OnGiftClaimed);
  _gift->SetGiftData(giftId);
  if (IsStarsMode()) ExchangeStarsForGift(giftId);
}

bool GiftScene::IsStarsMode() const {
  return Find<PlatformModeManager>()->CurrentMode() == PlatformMode::Stars;
}

// Price and gift change hands in one frame, so that quitting can neither lose nor repeat the gift.
void GiftScene::ExchangeStarsForGift(int giftId) {
  auto& data = Get<DataManager>();
  if (data.UserData().stars < CONSTS::END_OF_CONTENT_VALUE) return;
  data.addStars(-CONSTS::END_OF_CONTENT_VALUE);
  data.claimGiftBox(giftId, false);
  // Checked again after the payment: at a price of 20, 45 stars leave 25 and the mode goes on,
  // while 25 leave 5 and complete it.
  if (data.UserData().stars < CONSTS::END_OF_CONTENT_VALUE) Get<DataModeManager>().CompleteMode();
}

Task<> GiftScene::OnGiftClaimed() {
  if (IsStarsMode()) {
    _gift->SetActive(false);
    Find<HomeManager>()->UpdateHomeData();
    co_await WaitSeconds(1);
    PlatformModeManager& modes = *Find<PlatformModeManager>();
    if (modes.IsModeToChange()) {
      modes.ChangeCurrentModeAndAdjustPlatform(PlatformModeManager::kDataMode);
    }
    Find<EndOfContentManager>()->OnGiftClaimed();
  }
  Find<MainSceneManager>()->popupsManager->HidePopup("GiftScene");
}

void EventGiftScene::SetGift(int giftId) {
  auto& gift = Add<Gift>();
  gift.GiftClaimed.Subscribe(*this, [this] { Find<HomeInteractorsManager>()->HidePopup(""); });
  gift.SetGiftData(giftId);
}

}  // namespace mm
