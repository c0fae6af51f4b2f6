/*
 * Reads a party's downloaded bundle from disk, unzips it in memory and mounts it under the party's
 * bundle name, the same name by which `IsLoaded` finds it.
 */
#include "core/content/injected_asset_loader.h"

#include "core/content/asset_downloader.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "platform/asset_store.h"
#include "platform/files.h"

namespace mm {

bool InjectedAssetLoader::IsLoaded(const Object& context, int party_id) {
  return SettingsManager::IsBuiltInParty(party_id) ||
         context.Assets().IsMounted(PartyBundleName(party_id));
}

void InjectedAssetLoader::loadPartyAssetsById(const Object& context, int party_id) {
  if (IsLoaded(context, party_id)) return;

  const std::string name = PartyBundleName(party_id);
  const auto bytes = ReadFile(context.Get<AssetDownloader>().GetBundlePath(party_id));
  // An unreadable file and a bad zip both end as no files: nothing is mounted, so a later call
  // tries again.
  auto files = bytes ? ReadZip(*bytes) : std::nullopt;
  if (!files) {
    WexaLogger::Log(context, "Failed to load AssetBundle " + name + "!");
    return;
  }
  // Mounted before the event, so listeners already find the party loaded; one that throws is
  // logged and the mount stays.
  context.Assets().Mount(name, std::move(*files));
  try {
    context.Get<InjectedAssetLoader>().handleLoadComplete.Raise();
  } catch (const std::exception& error) {
    WexaLogger::LogException(context, error);
  }
}

}  // namespace mm
