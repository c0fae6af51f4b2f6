#pragma once

#include "engine/scene/scene.h"

namespace mm {

// How to play the running game: in words, and in pictures once those have been downloaded.
class GameInfoPopup : public Scene {
 private:
  void Build() override;
  Task<> OnCloseButtonPressed();
};

}  // namespace mm
