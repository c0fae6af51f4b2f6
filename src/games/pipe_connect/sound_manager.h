#pragma once

#include "engine/core/object.h"

namespace mm::pipe_connect {

// The sounds of the board; art/sounds/pipe_connect.score holds their notes.
class PipeConnect_SoundManager : public Object {
 public:
  enum class Misc { PlayOn = 0, PipeCut = 1, FillHint = 2 };

  // A cell joins a pipe. The note rises with the pipe's length.
  void PlayAddSFX(int pipeLength);
  void PlayMiscSFX(Misc sound);
  void PlayConnectionStart();
  void PlayConnectionEnd();
  void PlayHighlightSFX();
  void PlayChainHighlightSFX();
};

}  // namespace mm::pipe_connect
