#pragma once

#include "engine/draw/image.h"

namespace mm::pipe_connect {

// A picture that swells, fades and removes itself.
class PipeConnect_Glow : public Image {
 public:
  using Image::Image;

  void activateGlow(Color glowColor);
};

}  // namespace mm::pipe_connect
