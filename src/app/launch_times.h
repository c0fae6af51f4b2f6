#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "app/launch_marks.h"
#include "engine/window/main_loop.h"

namespace mm {

class App;

// The frames of a launch, written for a benchmark that times the game as a player runs it, when
// the environment asks for them: `MERRYMAZE_LAUNCH_TIMES` names the file. The game writes a line
// for each frame that it presents, from its first until one second after the first in which a
// press would reach PLAY, or after a first launch's onboarding chat, which holds no PLAY, and then
// quits:
//
//     BEGAN PRESENTED [home] [chat] [play]
//
// the seconds since 1970 by the system clock, to the microsecond as bash's $EPOCHREALTIME gives
// them, at which the frame began and at which it was presented; `home` marks the home's first
// frame without the splash, `chat` the onboarding chat's, `play` the first in which a press would
// reach PLAY. The lines are written out when the game quits.
class LaunchTimes {
 public:
  static constexpr const char* kVariable = "MERRYMAZE_LAUNCH_TIMES";
  // What follows the launch's end, such as the splash's unloading and the change of screen.
  static constexpr std::chrono::seconds kAfterEnd{1};

  // The times that the environment asks for; null when it asks for none. Throws
  // std::runtime_error when the file cannot be written.
  static std::unique_ptr<LaunchTimes> Requested();
  explicit LaunchTimes(const std::filesystem::path& file);

  // Writes the frame's line, and quits the app with the first frame that ends a second after the
  // launch's end: PLAY's frame, or the chat's.
  void Presented(App& app, const PresentedFrame& frame);

 private:
  std::ofstream _out;
  LaunchMarks _marks;
  std::optional<std::chrono::system_clock::time_point> _endedAt;
};

}  // namespace mm
