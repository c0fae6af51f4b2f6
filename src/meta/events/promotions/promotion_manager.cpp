// Storing the promotions and fetching them from the backend.

#include "meta/events/promotions/promotion_manager.h"

#include <algorithm>
#include "core/backend/async_http_client.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/data/i_store_service.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"

namespace mm {
namespace {

// Keeps the promotion list in storage and merges the backend's reply into it. Load reads the saved
// list, then starts the fetch without waiting for it; a reply has its prices localized and the
// player's progress copied in before it replaces the stored entries. The shop and the listeners
// hear of the result only after the pictures have been downloaded. The list is saved after the
// fetch, whether or not it succeeded.
constexpr char kStorageKey[] = "live_promotions";

void PutBanksFirst(PromotionList& promotions) {
  // Sorts by descending enumerator value; the sort is stable, so promotions of one type keep their
  // order.
  std::ranges::stable_sort(promotions, std::greater(), &Promotion::type);
}

std::vector<std::string> PictureAddresses(const Promotion& promotion) {
  const PromotionAssets& assets = promotion.assets;
  std::vector addresses = {assets.homeIcon, assets.banner, assets.poster, assets.button};
  // A bank shows two more pictures, so it needs six files where a regular offer needs four.
  if (promotion.IsBanked())
    addresses.insert(addresses.end(), {assets.goalIcon, assets.altHomeIcon});
  return addresses;
}

}  // namespace

void PromotionManager::Load() {
  _promotions = LoadJsonOr<PromotionList>(*this, kStorageKey);
  // A stored null entry would become an empty pointer, and the code after this dereferences
  // entries unchecked.
  std::erase(_promotions, nullptr);
  PutBanksFirst(_promotions);
  UpdateAllPromotions();
}

void PromotionManager::Save() const { SaveJson(*this, kStorageKey, _promotions); }

void PromotionManager::LoadPromotionsForNextSession(const std::vector<Promotion>& restored) {
  _promotions.clear();
  for (const Promotion& promotion : restored) {
    _promotions.push_back(std::make_shared<Promotion>(promotion));
    DownloadPromotionAssets(_promotions.back());
  }
  Save();
}

Task<> PromotionManager::UpdateAllPromotions() {
  if (!Get<DataManager>().IsPromotionsUnlocked()) co_return;
  // Banks are set up last, so that they are looked for in the merged list, or in the stored one if
  // the fetch failed.
  RemoveFinishedPromotions();
  co_await GetActivePromotions();
  InitBankedPromotions();
}

Task<> PromotionManager::GetActivePromotions() {
  const std::optional<std::vector<Promotion>> reply = co_await AsyncCallGetPromotions();
  WexaLogger::Log(*this, WexaLogger::Excerpt(*this, ToJson(reply)));
  if (reply) {
    // UpdateStore offers only promotions whose pictures are present, so the downloads must end
    // first.
    co_await UpdatePromotionListOnResponse(*reply);
    UpdateStore();
    InvokePromotionReady();
    InvokePromotionChange();
  }
  Save();
}

Task<std::optional<std::vector<Promotion>>> PromotionManager::AsyncCallGetPromotions() {
  return Get<AsyncHttpClient>().Get<std::vector<Promotion>>(
      ApiUrl("/promotions/getActivePromotions"),
      {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
}

Task<> PromotionManager::UpdatePromotionListOnResponse(std::vector<Promotion> reply) {
  PromotionList received;
  std::vector<Task<>> downloads;
  for (Promotion& promotion : reply) {
    // ParseLocalPrice dereferences the store item, so an entry without one is dropped here.
    if (!promotion.storeItem) continue;
    ParseLocalPrice(promotion);
    // Must run before the merge, which discards the stored entry that holds the progress.
    UpdateExistingPromotion(promotion);
    received.push_back(std::make_shared<Promotion>(std::move(promotion)));
    downloads.push_back(DownloadPromotionAssets(received.back()));
  }
  _promotions = MergeAllPromotions(received);
  PutBanksFirst(_promotions);
  for (const Task<>& download : downloads) {
    co_await download;
  }
}

// A promotion that the backend no longer lists stays until its own time runs out.
PromotionList PromotionManager::MergeAllPromotions(const PromotionList& received) const {
  PromotionList merged = _promotions;
  // With 1 and 2 stored and 2 and 3 received, 1 stays, the new 2 replaces the old one and 3 is
  // added.
  std::erase_if(merged, [&received](const PromotionPtr& stored) {
    return FindPromotion(received, stored->promotionId) != nullptr;
  });
  merged.insert(merged.end(), received.begin(), received.end());
  return merged;
}

void PromotionManager::ParseLocalPrice(Promotion& promotion) const {
  StoreItem& item = *promotion.storeItem;
  const auto metadata =
      Get<DataManager>().StoreService->GetProductMetadataFromStore(item.store_key);
  if (!metadata) return;
  const bool isLocalized = !metadata->localizedPriceString.empty();
  item.currencyISO = isLocalized ? metadata->isoCurrencyCode : "USD";
  // A price of 4.99 becomes $4.99 when the store knows the product but has no localized text.
  // Without metadata the price and currency stay as received.
  item.price = isLocalized ? metadata->localizedPriceString : "$" + item.price;
}

// Carries over what the player has done, so that a new fetch does not give back used purchases or
// empty a bank.
void PromotionManager::UpdateExistingPromotion(Promotion& received) const {
  const PromotionPtr stored = FindPromotion(_promotions, received.promotionId);
  if (!stored) return;
  received.userHasSeen = stored->userHasSeen;
  received.purchaseAmount = stored->purchaseAmount;
  received.currentCashSum = stored->currentCashSum;
}

// Takes the pointer by value, so the coroutine keeps the promotion alive even if the list drops it
// meanwhile.
Task<> PromotionManager::DownloadPromotionAssets(PromotionPtr promotion) {
  std::vector<Task<bool>> downloads;
  for (const std::string& url : PictureAddresses(*promotion)) {
    downloads.push_back(Get<AssetDownloader>().DownloadResource(url));
  }
  for (const Task<bool>& download : downloads) {
    co_await download;
  }
}

// A null promotion counts as not ready, and one absent picture is enough to fail.
bool PromotionManager::CheckPromotionAssets(const PromotionPtr& promotion) const {
  const auto isHere = [this](const std::string& url) {
    return Get<AssetDownloader>().CheckForAsset(url);
  };
  return promotion && std::ranges::all_of(PictureAddresses(*promotion), isHere);
}

// Piggy banks are sold from their own popup, never in the shop.
void PromotionManager::UpdateStore() {
  Get<DataManager>().StoreService->InsertPromotionToStoreItems(GetRegularPromotions());
}

void PromotionManager::AnnounceChange() {
  // The shop is updated first, so listeners that react to the event find it current.
  UpdateStore();
  InvokePromotionChange();
}

}  // namespace mm
