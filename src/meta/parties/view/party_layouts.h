#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/content/shipped_file_read_ahead.h"
#include "engine/core/object.h"
#include "meta/parties/view/party_layout.h"

namespace mm {

// The shipped file of a party's layout, which its bundle may replace.
std::string PartyLayoutPath(int partyId);

// A party's layout read ahead for the first screen that shows it: parsing the first party's took
// a fifth of the frame that builds a first launch's onboarding chat.
using PartyLayoutReadAhead = ShippedFileReadAhead<ShippedFile<PartyLayout>>;

// Each party's layout, read and parsed once and shared by every view of that party: the fans
// screen shows a party's miniature in its row while the home shows the party itself. A bundle
// mounted or unmounted may change what a party's file says, so all that is kept is dropped
// whenever the assets change.
class PartyLayouts : public Object {
 public:
  // Mounts the party's bundle if need be. An empty layout, logged, when its files are not there.
  std::shared_ptr<const PartyLayout> Of(int partyId);

 private:
  std::shared_ptr<const PartyLayout> Read(int partyId) const;

  int _assetRevision = -1;
  std::unordered_map<int, std::shared_ptr<const PartyLayout>> _layouts;
};

}  // namespace mm
