/*
 * Keeps a short, stored list of closed events with their final ranks, loaded in Build and saved
 * again on each Add.
 */
#include "meta/events/tournaments/closed_tournaments.h"

#include <algorithm>
#include "core/data/data_storage.h"

namespace mm {
namespace {

constexpr char kStorageKey[] = "closed_live_ops";
// Far more than can be claimed between two answers of the backend.
constexpr size_t kRemembered = 50;

}  // namespace

void ClosedTournaments::Build() { _entries = LoadJsonOr<std::vector<Entry>>(*this, kStorageKey); }

void ClosedTournaments::Add(int tournamentId, int finalRank) {
  // New entries go to the back, so the front is the oldest: with 50 held, the next Add drops that
  // one and the size stays 50.
  if (_entries.size() >= kRemembered) _entries.erase(_entries.begin());
  _entries.push_back({tournamentId, finalRank});
  SaveJson(*this, kStorageKey, _entries);
}

std::optional<int> ClosedTournaments::FinalRank(int tournamentId) const {
  // If an id was added twice, the earlier entry's rank is returned.
  const auto entry = std::ranges::find(_entries, tournamentId, &Entry::tournament_id);
  return entry == _entries.end() ? std::nullopt : std::optional(entry->final_rank);
}

void ClosedTournaments::Clear() {
  _entries.clear();
  Prefs().DeleteKey(kStorageKey);
}

}  // namespace mm
