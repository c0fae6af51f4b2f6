#pragma once

#include "engine/core/object.h"

namespace mm {

// Mounts a downloaded party bundle over the shipped assets, so that its pictures and data answer
// to the same kind of paths as those of the built-in parties.
class InjectedAssetLoader : public Object {
 public:
  // Raised when a bundle has been loaded.
  Event<> handleLoadComplete;

  // Does nothing for a built-in party or one that is loaded already. A failed load can be repeated.
  static void loadPartyAssetsById(const Object& context, int party_id);
  // Whether the party's files can be read now.
  static bool IsLoaded(const Object& context, int party_id);
};

}  // namespace mm
