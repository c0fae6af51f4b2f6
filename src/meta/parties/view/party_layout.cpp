/*
 * Loads one party's layout straight from its JSON file, asking for the party's assets first, since
 * they may bring that file. A layout that cannot be read is logged and comes back empty.
 */
#include "meta/parties/view/party_layout.h"

#include <fmt/core.h>

#include "core/content/injected_asset_loader.h"
#include "core/logging/wexa_logger.h"
#include "engine/core/object.h"
#include "platform/asset_store.h"

namespace mm {

PartyLayout LoadPartyLayout(const Object& context, int partyId) {
  InjectedAssetLoader::loadPartyAssetsById(context, partyId);
  const std::string path = fmt::format("data/PartiesPrefabs/Party_{}.json", partyId);
  const auto layout = FromJson<PartyLayout>(context.Assets().Read(path).value_or(""));
  if (!layout) WexaLogger::LogWarning(context, "Cannot read " + path);
  return layout.value_or(PartyLayout());
}

}  // namespace mm
