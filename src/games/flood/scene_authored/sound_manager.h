#pragma once

#include <string_view>

#include "engine/core/object.h"

namespace mm::flood::scene_authored {

// The board's sounds; art/sounds/flood_scene_authored.score holds their notes.
class DuzuvOzaz_SoundManager : public Object {
 public:
  // "select", "match" or "lock"; any other name plays nothing.
  void PlaySound(std::string_view soundName);
};

}  // namespace mm::flood::scene_authored
