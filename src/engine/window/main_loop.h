#pragma once

#include <chrono>
#include <functional>

namespace mm {

class App;
class Window;

// When a frame began and when it was presented, by the system clock.
struct PresentedFrame {
  std::chrono::system_clock::time_point began, presented;
};
// Told of each frame once it is presented.
using FrameWatcher = std::function<void(const PresentedFrame&)>;

// Feeds the window's events to the app, steps it and draws it until it quits; returns its exit
// code. While the window is minimised the app is in the background, and nothing runs. A watcher,
// where one is given, is told of every frame.
int RunMainLoop(App& app, Window& window, const FrameWatcher& watcher = nullptr);

}  // namespace mm
