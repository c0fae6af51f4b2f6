/*
 * Hands out one parsed layout per party from a cache that lasts as long as the asset revision
 * does. A miss takes the layout read ahead, if there is one, or else reads the file on the spot.
 */
#include "meta/parties/view/party_layouts.h"

#include <fmt/core.h>

#include "core/content/injected_asset_loader.h"
#include "core/logging/wexa_logger.h"
#include "platform/asset_store.h"

namespace mm {

std::shared_ptr<const PartyLayout> PartyLayouts::Of(int partyId) {
  InjectedAssetLoader::loadPartyAssetsById(*this, partyId);
  // Compared after the load above, which may itself change the revision. Clearing drops only the
  // cache's share: views that hold an old layout keep it alive.
  if (std::exchange(_assetRevision, Assets().Revision()) != Assets().Revision()) _layouts.clear();
  auto& layout = _layouts[partyId];
  if (!layout) layout = Read(partyId);
  return layout;
}

std::string PartyLayoutPath(int partyId) {
  return fmt::format("data/PartiesPrefabs/Party_{}.json", partyId);
}

std::shared_ptr<const PartyLayout> PartyLayouts::Read(int partyId) const {
  const std::string path = PartyLayoutPath(partyId);
  const Ref<PartyLayoutReadAhead> ahead = Find<PartyLayoutReadAhead>();
  std::optional<ShippedFile<PartyLayout>> read = ahead ? ahead->Take(Assets(), path) : std::nullopt;
  if (!read) read = ReadShippedFile<PartyLayout>(Assets(), path);
  if (!read->value) WexaLogger::LogWarning(*this, "Cannot read " + path);
  // A failed read is cached as an empty layout, so it is not tried again until the assets change.
  return std::make_shared<const PartyLayout>(std::move(read->value).value_or(PartyLayout()));
}

}  // namespace mm
