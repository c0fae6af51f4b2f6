#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

#include "engine/window/main_loop.h"
#include "tests/engine/offscreen_app.h"
#include "tests/support/eventually.h"

namespace mm {
namespace {

using std::chrono::milliseconds;

// Long enough for several frames.
constexpr milliseconds kWhile{250};

// Counts the frames that run, for the thread that plays the system.
struct FrameCounter : Node {
  void Update() override { ++frames; }

  std::atomic<int> frames = 0;
};

// The loop of the real window, fed the events that the system would send it.
class MainLoop : public OffscreenApp {
 protected:
  MainLoop() {
    // What opening the window queued would otherwise come after the events of a test.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  static void PushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
  }

  static void PushQuit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
  }

  // Runs the loop while another thread, as the system would, sends `events` and then a quit, and
  // counts the frames that ran.
  std::int64_t FramesWhile(const std::function<void()>& events) {
    const std::int64_t before = app.Time().frame;
    std::jthread system([&] {
      events();
      PushQuit();
    });
    RunMainLoop(app, window);
    return app.Time().frame - before;
  }

  // Waits, on the system's thread, until the loop has run a frame since `sinceFrames`.
  void UntilAFrameRuns(int sinceFrames) {
    Eventually([&] { return counter.frames > sinceFrames; },
               [] { std::this_thread::sleep_for(milliseconds(1)); });
  }

  FrameCounter& counter = stage.Add<FrameCounter>();
};

TEST_F(MainLoop, ShownWindowRunsFrames) {
  EXPECT_GT(FramesWhile([&] { UntilAFrameRuns(0); }), 0);
}

TEST_F(MainLoop, MinimisedWindowRunsNoFrame) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_EQ(FramesWhile([] { std::this_thread::sleep_for(kWhile); }), 0);
  EXPECT_TRUE(app.IsInBackground());
}

TEST_F(MainLoop, RestoredWindowRunsAgain) {
  PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  EXPECT_GT(FramesWhile([&] {
              std::this_thread::sleep_for(kWhile);
              const int whileMinimised = counter.frames;
              PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
              UntilAFrameRuns(whileMinimised);
            }),
            0);
  EXPECT_FALSE(app.IsInBackground());
}

}  // namespace
}  // namespace mm
