// The settings manager's downloads that go with the bundles: party records and pictures.

#include <fmt/core.h>

#include <algorithm>

#include "core/backend/async_http_client.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/bundle_list.h"
#include "core/settings/platform_settings.h"
#include "core/settings/progress_merge.h"
#include "core/settings/settings_manager.h"
#include "core/settings/stored_parties.h"
#include "platform/clock.h"

namespace mm {

Task<> SettingsManager::AssetMetadataDownload(PartyBundle bundle) {
  const int party = bundle.party_id;
  if (party == VIP_BUNDLE) {
    Bundles().SetSuccessfulMetadataDownload(VIP_BUNDLE);
    co_return;
  }
  const auto scene = co_await Get<AsyncHttpClient>().Get<UserScene>(
      ApiUrl(fmt::format("/scenes/sceneMeta/{}", party)), {UserToken::Get(*this)});
  if (!scene) co_return;
  WexaLogger::Log(*this, fmt::format("Updating metadata for scene_id: {}", party));
  ApplyMetadata({*scene});
}

Task<> SettingsManager::UpdateAllMetadata() {
  const auto scenes = co_await Get<AsyncHttpClient>().Get<std::vector<UserScene>>(
      ApiUrl("/scenes/sceneMeta"), {UserToken::Get(*this)});
  // Party 0 is marked also without an answer, in the same write of the bundle list as the
  // parties that the answer replaced: each write reads and writes the whole list.
  const std::vector<UserScene> none;
  ApplyMetadata(scenes ? *scenes : none, {VIP_BUNDLE});
}

// The stored parties are read only now, since the player may have built tasks during the request.
void SettingsManager::ApplyMetadata(const std::vector<UserScene>& fetched,
                                    std::vector<int> alsoMarked) {
  StoredParties& storedParties = Get<StoredParties>();
  // Holds until the list is written below.
  const std::vector<UserScene>& stored = storedParties.Read();
  std::vector<UserScene> scenes = stored;
  std::vector<const UserScene*> replaced;
  for (const UserScene& record : fetched) {
    const auto scene = std::ranges::find(scenes, record.sceneID, &UserScene::sceneID);
    if (scene == scenes.end() || IsBuiltInParty(record.sceneID)) continue;
    if (record.tasks.empty()) {
      AppLog::ToFirebase(*this,
                         fmt::format("Unable to update metadata for party: {}", record.sceneID));
      continue;
    }
    *scene = record;
    replaced.push_back(&*scene);
  }
  if (replaced.empty()) {
    if (!alsoMarked.empty()) Bundles().SetSuccessfulMetadataDownloads(alsoMarked);
    return;
  }

  UpdateSceneSettings(scenes, stored, Prefs().GetInt("current_scene"), Clock().Now());
  storedParties.Write(scenes);
  _settings->user_scenes = scenes;
  // The list is read and written back once for all the parties: a dozen rounds of it took a
  // millisecond of the frame in which the answer came. What hears of each party reads no bundle.
  std::vector<int> marked;
  for (const UserScene* scene : replaced)
    marked.push_back(scene->sceneID);
  marked.insert(marked.end(), alsoMarked.begin(), alsoMarked.end());
  Bundles().SetSuccessfulMetadataDownloads(marked);
  for (const UserScene* scene : replaced)
    UpdateFansData(*scene);
}

void SettingsManager::UpdateFansData(const UserScene& scene) {
  OnPartyMetadataApplied.Raise(scene);
}

void SettingsManager::DownloadAllFansAssets() {
  for (const PartyBundle& bundle : GetPartyBundles())
    FansAssetsDownload(bundle.party_id);
}

Task<> SettingsManager::FansAssetsDownload(int sceneID) {
  for (const char* picture : {"full_party", "empty_party", "party_name", "locked_party"}) {
    co_await Get<AssetDownloader>().DownloadResource(
        ContentUrl(fmt::format("/quarbles/assets/fans/party_{0}/{1}_{0}.png", sceneID, picture)));
  }
}

Task<> SettingsManager::DownloadGamesAssets() {
  for (const Game& game : std::vector(_settings->games)) {
    co_await Get<AssetDownloader>().DownloadResource(game.gameIcon.value_or(""));
    co_await Get<AssetDownloader>().DownloadResource(game.gameInfo.value_or(""));
  }
}

}  // namespace mm
