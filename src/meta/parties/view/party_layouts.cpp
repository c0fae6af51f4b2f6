#include "meta/parties/view/party_layouts.h"

#include <fmt/core.h>

#include "core/content/injected_asset_loader.h"
#include "core/logging/wexa_logger.h"
#include "platform/asset_store.h"

namespace mm {

std::shared_ptr<const PartyLayout> PartyLayouts::Of(int partyId) {
  InjectedAssetLoader::loadPartyAssetsById(*this, partyId);
  if (std::exchange(_assetRevision, Assets().Revision()) != Assets().Revision()) _layouts.clear();
  auto& layout = _layouts[partyId];
  if (!layout) layout = Read(partyId);
  return layout;
}

std::shared_ptr<const PartyLayout> PartyLayouts::Read(int partyId) const {
  const std::string path = fmt::format("data/PartiesPrefabs/Party_{}.json", partyId);
  auto layout = FromJson<PartyLayout>(Assets().Read(path).value_or(""));
  if (!layout) WexaLogger::LogWarning(*this, "Cannot read " + path);
  return std::make_shared<const PartyLayout>(std::move(layout).value_or(PartyLayout()));
}

}  // namespace mm
