#pragma once

#include <string>

#include "platform/json.h"

namespace mm {

// The download that holds one party's art.
struct PartyBundle {
  int party_id = 0;  // 0 is the VIP lounge.
  std::string platform;
  std::string url;
  bool bundle_downloaded = false;
  bool meta_downloaded = false;
  bool update_required = false;  // A newer file waits to replace the party being played.

  bool IsUsable() const { return bundle_downloaded && meta_downloaded; }

  void Fields(JsonFields& f) {
    f("party_id", party_id);
    f("platform", platform);
    f("url", url);
    f("bundle_downloaded", bundle_downloaded);
    f("meta_downloaded", meta_downloaded);
    f("update_required", update_required);
  }
};

// "party_3": the name of a party's bundle and of its file.
inline std::string PartyBundleName(int party_id) { return "party_" + std::to_string(party_id); }

}  // namespace mm
