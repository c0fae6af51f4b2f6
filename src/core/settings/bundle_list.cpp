/*
 * Keeps the party bundle rows in memory and writes them as JSON to one preferences key.
 * Construction loads the stored rows or seeds them from the initial ones. The mutators look rows
 * up by party id, change them in place and end in a save, even when no row matched.
 */
#include "core/settings/bundle_list.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "platform/lists.h"
#include "platform/platform.h"

namespace mm {

BundleList::BundleList(const Object& context, const std::vector<PartyBundle>& initialRows,
                       std::optional<ParsedBundleList>* parsed)
    : _context(context), _parsed(parsed) {
  // Stored rows are taken as they are; only the seed is filtered by platform and saved.
  if (auto stored = LoadJson<std::vector<PartyBundle>>(context, kKey)) {
    _rows = std::move(*stored);
  } else {
    _rows = FilterBundlesByOS(initialRows);
    Save();
  }
}

BundleList BundleList::OfStored(const Object& context, std::vector<PartyBundle> storedRows,
                                std::optional<ParsedBundleList>* parsed) {
  // The tag selects the private constructor, which neither reads nor writes the preferences.
  return {context, std::move(storedRows), parsed, Parsed{}};
}

std::optional<PartyBundle> BundleList::Find(int partyID) const {
  const auto row = std::ranges::find(_rows, partyID, &PartyBundle::party_id);
  if (row == _rows.end()) return std::nullopt;
  return *row;
}

void BundleList::UpdateAssetBundleList(const std::vector<PartyBundle>& downloaded,
                                       int currentScene) {
  for (const PartyBundle& candidate : FilterBundlesByOS(downloaded)) {
    const int party = candidate.party_id;
    // With current scene 5, a row for party 4 is skipped while 5 and 6 are taken; the VIP bundle
    // passes whatever its number.
    if (party < currentScene && party != SettingsManager::VIP_BUNDLE) continue;

    PartyBundle* row = Row(party);
    if (!row) {
      // May reallocate the rows, so the pointer from Row is looked up afresh for each candidate.
      _rows.push_back(candidate);
    } else if (row->url != candidate.url) {
      WexaLogger::Log(_context, fmt::format("Updating bundle for party: {}", party));
      *row = candidate;
      // The party being played keeps its stored art until the next app update.
      if (party == currentScene) {
        // Must follow the copy above, which overwrites the flags with the candidate's own.
        row->bundle_downloaded = row->meta_downloaded = row->update_required = true;
      }
    }
  }
  Save();
}

void BundleList::ResetBundleStatus(int partyID) {
  if (PartyBundle* row = Row(partyID)) row->bundle_downloaded = false;
  Save();
}

void BundleList::SetSuccessfulBundleDownload(int partyID) {
  if (PartyBundle* row = Row(partyID)) {
    row->bundle_downloaded = true;
    row->update_required = false;
  }
  Save();
}

void BundleList::SetSuccessfulMetadataDownload(int partyID) {
  SetSuccessfulMetadataDownloads({partyID});
}

void BundleList::SetSuccessfulMetadataDownloads(const std::vector<int>& partyIDs) {
  for (int partyID : partyIDs) {
    if (PartyBundle* row = Row(partyID)) row->meta_downloaded = true;
  }
  Save();
}

std::vector<PartyBundle> BundleList::FilterBundlesByOS(std::vector<PartyBundle> rows) const {
  // Any platform but "IPhonePlayer" drops the iOS rows. A row naming neither platform stays on
  // both, provided it has a URL.
  const char* other = _context.System().device.platform == "IPhonePlayer" ? "Android" : "iOS";
  std::erase_if(
      rows, [other](const PartyBundle& row) { return row.platform == other || row.url.empty(); });
  return rows;
}

PartyBundle* BundleList::Row(int partyID) { return FindBy(_rows, partyID, &PartyBundle::party_id); }

// A text saved reads as the rows that it was written from, so its next reader need not parse it:
// each bundle's download saves the list, and each parse of it took up to a tenth of a millisecond.
void BundleList::Save() const {
  std::string text = ToJson(_rows);
  // Copies the text before the next statement moves it away.
  if (_parsed) *_parsed = ParsedBundleList{text, _rows};
  _context.Prefs().SetString(kKey, std::move(text));
}

}  // namespace mm
