#include "app/start_up/records_read_at_start_up.h"

#include <vector>

#include "core/analytics/event_records.h"
#include "core/data/flow_keys.h"
#include "core/settings/bundle_list.h"
#include "core/settings/card.h"
#include "core/settings/custom_deck.h"
#include "core/settings/fans_party.h"
#include "core/settings/game.h"
#include "core/settings/party_bundle.h"
#include "core/settings/progression_level.h"
#include "hosting/records/levels_system.h"
#include "shop/ads/ads_segment.h"

namespace mm {
namespace {

// By what reading them in that frame cost, the largest first; the type of each is what its loader
// asks for, since a record read as another type is read again.
constexpr StoredRecordReader kRecords[] = {
    ReadAheadAs<LevelsSystem>(flow_keys::kLevelsSystem),
    ReadAheadAs<ProgressionSystemDto>("current_progression_system"),
    ReadAheadAs<std::vector<Game>>(flow_keys::kUserGames),
    ReadAheadAs<UserDecksDto>("current_user_decks"),
    ReadAheadAs<std::vector<PartyBundle>>(BundleList::kKey),
    ReadAheadAs<std::vector<PartyLeader>>("party_leaders"),
    ReadAheadAs<std::vector<Events>>("events"),
    ReadAheadAs<std::vector<AdsSegmentDto>>("current_ads_segment_data"),
    ReadAheadAs<UserCardsDto>("current_user_cards"),
    ReadAheadAs<std::vector<int>>(flow_keys::kAvailableGames),
};

}  // namespace

std::span<const StoredRecordReader> RecordsReadAtStartUp() { return kRecords; }

}  // namespace mm
