// The settings manager's party bundles: their list, their downloads and their status.

#include <algorithm>
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/backend/async_http_client.h"
#include "core/content/asset_downloader.h"
#include "core/content/injected_asset_loader.h"
#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/bundle_list.h"
#include "core/settings/platform_settings.h"
#include "core/settings/settings_manager.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr char kBundleListPath[] = "/quarbles/assets/asset_bundle/bundle_list_2.01.150.json";

// Retries slow down, since each failed download adds an event to the analytics queue.
constexpr float kFirstRetrySeconds = 5;
constexpr float kLongestRetrySeconds = 300;

int CurrentScene(const Object& context) { return context.Prefs().GetInt("current_scene"); }

// The downloaded bundle list as its reply reads, or why it does not.
struct DownloadedBundleList {
  std::optional<std::vector<PartyBundle>> rows;
  std::string error;
};

// Reads the reply on the transport's thread: parsing it took a third of the list's answer in the
// frame that took it.
std::any ReadBundleList(const HttpResponse& reply) {
  DownloadedBundleList read{.error = reply.ErrorText()};
  if (reply.Ok()) read.rows = FromJson<std::vector<PartyBundle>>(reply.body, &read.error);
  return read;
}

}  // namespace

BundleList SettingsManager::Bundles() const {
  if (const std::vector<PartyBundle>* rows = StoredBundleRows())
    return BundleList::OfStored(*this, *rows, &_parsedBundles);
  return {*this, _settings->party_bundles, &_parsedBundles};
}

std::vector<PartyBundle> SettingsManager::GetPartyBundles() const { return Bundles().Rows(); }

Task<> SettingsManager::InitAssetBundleSettings() {
  if (AppVersionManager::IsVersionUpdated(*this) || CheckCurrentBundleUpdateStatus()) {
    co_await AssetBundleSettingsRoutine();
  } else {
    LoadLocalAssetBundleById(CurrentScene(*this));
    AssetBundleSettingsRoutine();
  }
  DownloadGamesAssets();
}

// False while a newer bundle waits to replace that of the current party.
bool SettingsManager::CheckCurrentBundleUpdateStatus() const {
  const auto current = Bundles().Find(CurrentScene(*this));
  return !current || !current->update_required;
}

Task<> SettingsManager::AssetBundleSettingsRoutine() {
  co_await GetAssetBundleList();
  ForgetMissingBundles();
  co_await UpdateCurrentBundle();
  DownloadAllFansAssets();

  const bool isReady = LoadStoredParty(CurrentScene(*this));
  const Task<> downloads = DownloadAssetBundles();
  if (!isReady) co_await downloads;
}

Task<> SettingsManager::UpdateCurrentBundle() {
  const int scene = CurrentScene(*this);
  if (AppVersionManager::IsVersionUpdated(*this) && !IsBuiltInParty(scene)) {
    co_await CheckCurrentBundle(scene);
  }
  co_await WaitFrames();
}

// A stored file that turns out to be damaged is marked for another download.
bool SettingsManager::LoadStoredParty(int sceneID) {
  if (!GetBundleDownloadStatus(sceneID)) return false;
  LoadLocalAssetBundleById(sceneID);
  if (InjectedAssetLoader::IsLoaded(*this, sceneID)) return true;
  Bundles().ResetBundleStatus(sceneID);
  return false;
}

Task<> SettingsManager::GetAssetBundleList() {
  const std::string url = ContentUrl(kBundleListPath);
  HttpResponse response =
      co_await Get<AsyncHttpClient>().Fetch({.url = url, .digester = ReadBundleList});
  // A reply is digested whenever it is within its limit, as every one that succeeded is.
  DownloadedBundleList read = response.digest.has_value()
                                  ? std::any_cast<DownloadedBundleList>(std::move(response.digest))
                                  : DownloadedBundleList{.error = response.ErrorText()};
  const std::optional<std::vector<PartyBundle>>& list = read.rows;
  if (!list) {
    WexaLogger::Log(*this, "Error While Sending: " + read.error);
    co_return;
  }
  WexaLogger::Log(*this, "Downloaded new bundle list from: " + url + " ");
  if (list->empty()) co_return;
  // The stored list is merged as last parsed: reading it again took 50 to 70 µs of a first
  // launch's third frame. Without one, the downloaded list is stored as it is, once.
  if (Prefs().HasKey(BundleList::kKey)) {
    Bundles().UpdateAssetBundleList(*list, CurrentScene(*this));
  } else {
    BundleList(*this, *list, &_parsedBundles);
  }
}

void SettingsManager::ForgetMissingBundles() {
  for (const PartyBundle& row : GetPartyBundles()) {
    if (row.bundle_downloaded && !FileExists(Get<AssetDownloader>().GetBundlePath(row.party_id))) {
      Bundles().ResetBundleStatus(row.party_id);
    }
  }
}

// The row's flags are left alone, so the stored bundle stays usable until the new one is there.
Task<> SettingsManager::CheckCurrentBundle(int sceneID) {
  const auto bundle = Bundles().Find(sceneID);
  if (bundle && !co_await DownloadParty(*bundle)) RetryParty(*bundle);
}

Task<> SettingsManager::RetryParty(PartyBundle bundle) {
  for (float pause = kFirstRetrySeconds;; pause = std::min(pause * 2, kLongestRetrySeconds)) {
    co_await WaitSeconds(pause);
    if (co_await DownloadParty(bundle)) co_return;
  }
}

Task<bool> SettingsManager::DownloadParty(PartyBundle bundle) {
  if (!co_await DownloadBundle(bundle)) co_return false;
  LoadLocalAssetBundleById(bundle.party_id);
  co_await AssetMetadataDownload(bundle);
  co_return GetBundleDownloadStatus(bundle.party_id);
}

Task<bool> SettingsManager::DownloadBundle(PartyBundle bundle) {
  return Get<AssetDownloader>().GetAssetBundle(bundle.url, PartyBundleName(bundle.party_id),
                                               bundle.party_id);
}

Task<> SettingsManager::DownloadAssetBundles() {
  for (const PartyBundle& bundle : GetPartyBundles()) {
    if (!bundle.bundle_downloaded) co_await DownloadBundle(bundle);
  }
  UpdateAllMetadata();
  LoadLocalAssetBundleById(CurrentScene(*this));
}

Task<> SettingsManager::ForceDownloadBundle(int sceneID) {
  if (const auto bundle = Bundles().Find(sceneID)) co_await DownloadBundle(*bundle);
}

void SettingsManager::LoadLocalAssetBundleById(int sceneID) {
  InjectedAssetLoader::loadPartyAssetsById(*this, sceneID);
}

void SettingsManager::SetSuccessfulBundleDownload(int partyID) {
  Bundles().SetSuccessfulBundleDownload(partyID);
}

bool SettingsManager::GetBundleDownloadStatus(int sceneID) const {
  if (IsBuiltInParty(sceneID)) return true;
  const auto bundle = FindStoredBundle(sceneID);
  return bundle && bundle->IsUsable();
}

// The stored list is parsed again only when its text has changed: each locked row of the fans
// screen asks for its party's status in the frame that builds it, and each parse took a tenth of a
// millisecond; the start-up's steps read the whole list five times in three frames.
const std::vector<PartyBundle>* SettingsManager::StoredBundleRows() const {
  const std::string* text = Prefs().FindString(BundleList::kKey);
  if (!text) return nullptr;
  if (!_parsedBundles || _parsedBundles->text != *text) {
    auto rows = LoadJson<std::vector<PartyBundle>>(*this, BundleList::kKey);
    if (!rows) return nullptr;
    _parsedBundles = ParsedBundleList{*text, std::move(*rows)};
  }
  return &_parsedBundles->rows;
}

// Without a readable list, the list is made as any other read makes it.
std::optional<PartyBundle> SettingsManager::FindStoredBundle(int sceneID) const {
  const std::vector<PartyBundle>* rows = StoredBundleRows();
  if (!rows) return Bundles().Find(sceneID);
  const auto row = std::ranges::find(*rows, sceneID, &PartyBundle::party_id);
  if (row == rows->end()) return std::nullopt;
  return *row;
}

int SettingsManager::GetLastAvailableScene() const {
  int last = LAST_PREFAB_ON_CLIENT_ID;
  for (const PartyBundle& row : GetPartyBundles()) {
    if (row.IsUsable() && row.party_id != VIP_BUNDLE && row.party_id <= lastPartyPrefabID) {
      last = row.party_id;
    }
  }
  return last;
}

std::vector<std::pair<std::string, std::string>> SettingsManager::CreatePrefabData() const {
  const int lastAvailable =
      Prefs().HasKey(BundleList::kKey) ? GetLastAvailableScene() : LAST_PREFAB_ON_CLIENT_ID;
  return {{"last_available_party", std::to_string(lastAvailable)},
          {"last_party_prefab", std::to_string(lastPartyPrefabID)}};
}

}  // namespace mm
