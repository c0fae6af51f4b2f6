#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace mm {

// The moments of a launch that a player sees, looked for frame by frame on the stage: the first
// frame of the home, or of a first launch's onboarding chat, without the splash over it, and the
// first frame in which a press would reach the home's PLAY. A benchmark and the test driver time a
// launch to them.
class LaunchMarks {
 public:
  // The home's PLAY, once the player has a level to play.
  static constexpr std::string_view kPlayTarget = "PlayDeck";

  // What a frame just drawn is the first to show.
  struct Firsts {
    bool homeShown = false;
    bool chatShown = false;
    bool playable = false;
  };

  // Looks at the stage once a frame has been drawn.
  Firsts Look(Node& stage);
  bool HasShownHome() const { return _homeShown; }
  bool HasShownChat() const { return _chatShown; }
  bool IsPlayable() const { return _playable; }

 private:
  bool _homeShown = false;
  bool _chatShown = false;
  bool _playable = false;
};

}  // namespace mm
