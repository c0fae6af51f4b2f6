#include "app/start_up/records_read_at_start_up.h"

#include <vector>

#include "cards/decks/deck_manager.h"
#include "cards/progression/progression_manager.h"
#include "cards/tiers/card_manager.h"
#include "core/analytics/event_records.h"
#include "core/analytics/events_manager.h"
#include "core/data/flow_keys.h"
#include "core/settings/bundle_list.h"
#include "core/settings/card.h"
#include "core/settings/custom_deck.h"
#include "core/settings/fans_party.h"
#include "core/settings/game.h"
#include "core/settings/party_bundle.h"
#include "core/settings/progression_level.h"
#include "hosting/records/levels_system.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "shop/ads/ads_manager.h"
#include "shop/ads/ads_segment.h"

namespace mm {
namespace {

// By what reading them in that frame cost, the largest first; the type of each is what its loader
// asks for, since a record read as another type is read again.
constexpr StoredRecordReader kRecords[] = {
    ReadAheadAs<LevelsSystem>(flow_keys::kLevelsSystem),
    ReadAheadAs<ProgressionSystemDto>(ProgressionManager::kStorageKey),
    ReadAheadAs<std::vector<Game>>(flow_keys::kUserGames),
    ReadAheadAs<UserDecksDto>(DeckManager::kStorageKey),
    ReadAheadAs<std::vector<PartyBundle>>(BundleList::kKey),
    ReadAheadAs<std::vector<PartyLeader>>(PartyFansManager::kLeadersKey),
    ReadAheadAs<std::vector<Events>>(WexaAnalyticsEventsManager::kQueueKey),
    ReadAheadAs<std::vector<AdsSegmentDto>>(AdsManager::kStorageKey),
    ReadAheadAs<UserCardsDto>(CardManager::kStorageKey),
    ReadAheadAs<std::vector<int>>(flow_keys::kAvailableGames),
};

}  // namespace

std::span<const StoredRecordReader> RecordsReadAtStartUp() { return kRecords; }

}  // namespace mm
