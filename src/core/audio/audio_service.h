#pragma once

#include <memory>

#include "engine/core/object.h"

namespace mm {

class AudioCollection;
class ContentClaim;

// The boot shell's sound player, for clips named by content id (see GlobalSoundsId).
class AudioService : public Object {
 public:
  static constexpr int MUSIC_POOL_SIZE = 0;
  static constexpr int SOUNDS_POOL_SIZE = 0;

  // Set by InitializeAsync.
  Ref<AudioCollection> Music;
  Ref<AudioCollection> Sounds;

  Task<> InitializeAsync();

 protected:
  void OnDestroy() override;

 private:
  std::shared_ptr<ContentClaim> _prefabKeeper;
};

}  // namespace mm
