#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/party_bundle.h"

namespace mm {

class Object;

// The stored list's text with the rows that it reads as: the list is parsed once for each text
// stored, and not at all for a text that a list saved from its rows.
struct ParsedBundleList {
  std::string text;
  std::vector<PartyBundle> rows;
};

// The stored list of this platform's party bundles and of what has been downloaded. Each change
// is written back at once, so hold one no longer than a frame.
class BundleList {
 public:
  static constexpr const char* kKey = "downloaded_parties";

  // Without a stored list, one is made from `initialRows`. Each text saved is kept in `parsed`
  // with its rows, where given; it outlives the list.
  BundleList(const Object& context, const std::vector<PartyBundle>& initialRows,
             std::optional<ParsedBundleList>* parsed = nullptr);
  // The stored list, parsed already as `storedRows`.
  static BundleList OfStored(const Object& context, std::vector<PartyBundle> storedRows,
                             std::optional<ParsedBundleList>* parsed = nullptr);

  const std::vector<PartyBundle>& Rows() const { return _rows; }
  std::optional<PartyBundle> Find(int partyID) const;

  // Takes new and changed rows, except those of parties that the player has left behind.
  void UpdateAssetBundleList(const std::vector<PartyBundle>& downloaded, int currentScene);
  void ResetBundleStatus(int partyID);
  void SetSuccessfulBundleDownload(int partyID);
  void SetSuccessfulMetadataDownload(int partyID);
  // The same for several parties, written back once.
  void SetSuccessfulMetadataDownloads(const std::vector<int>& partyIDs);

 private:
  struct Parsed {};
  BundleList(const Object& context, std::vector<PartyBundle> storedRows,
             std::optional<ParsedBundleList>* parsed, Parsed)
      : _context(context), _rows(std::move(storedRows)), _parsed(parsed) {}

  std::vector<PartyBundle> FilterBundlesByOS(std::vector<PartyBundle> rows) const;
  PartyBundle* Row(int partyID);
  void Save() const;

  const Object& _context;
  std::vector<PartyBundle> _rows;
  std::optional<ParsedBundleList>* _parsed;
};

}  // namespace mm
