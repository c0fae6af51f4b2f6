/*
 * Feeds SDL's events to the app and draws frame after frame until the app quits. Each pass empties
 * the event queue first and then, unless the app is in the background or quitting, steps, draws
 * and presents one frame. Pointer positions are turned from window points into canvas positions
 * before the input router gets them. The time of the last frame is shared by the frame path and by
 * the return from the background, so a restored window and a machine that slept go through the
 * same steps.
 */
#include "engine/window/main_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/app.h"
#include "engine/draw/renderer.h"
#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "engine/window/frame_pacer.h"
#include "engine/window/window.h"
#include "platform/platform.h"

namespace mm {
namespace {

using Seconds = std::chrono::duration<double>;
// Unlike the steady clock, this one goes on while the machine sleeps.
using SystemClock = std::chrono::system_clock;

// A longer gap between two frames means that the machine slept.
constexpr Seconds kSleepGap{5};

class MainLoop {
 public:
  MainLoop(App& app, Window& window, FrameWatcher watcher)
      : _app(app), _window(window), _watcher(std::move(watcher)) {}

  int Run() {
    while (!_app.IsQuitting()) {
      SDL_Event event;
      // In the background the thread blocks here until an event comes, instead of spinning. The
      // wait takes that event off the queue, so it must be handled here; the poll below will not
      // return it again.
      if (_app.IsInBackground() && SDL_WaitEvent(&event)) Handle(event);
      while (SDL_PollEvent(&event))
        Handle(event);
      // Asked after the events, since any of them may have sent the app to the background or made
      // it quit.
      if (!_app.IsInBackground() && !_app.IsQuitting()) RunFrame();
    }
    return _app.ExitCode();
  }

 private:
  void RunFrame() {
    const SystemClock::time_point began = SystemClock::now();
    // A gap of 3 s is an ordinary slow frame; one of 8 s is played as a trip to the background and
    // back. EnterBackground goes first because ComeBack returns at once when the app is not in the
    // background.
    if (began - _lastSeen > kSleepGap) {
      _app.EnterBackground();
      ComeBack();
    }
    const double sinceLastFrame = _pacer.BeginFrame();
    _app.Display().SetWindowSize(_window.PixelSize());
    _app.Step(sinceLastFrame);
    _app.Drawing().DrawFrame();
    _window.Present();
    _app.Budget().Presented();
    _app.Drawing().Presented();
    _lastSeen = SystemClock::now();
    if (_watcher) _watcher({.began = began, .presented = _lastSeen});
    _pacer.EndFrame(_app.Display().RefreshRate());
  }

  void ComeBack() {
    if (!_app.IsInBackground()) return;
    // The system clock can be set back while the app is away, which would make the time negative,
    // so it counts as 0 then.
    _app.EnterForeground(std::max(Seconds(SystemClock::now() - _lastSeen).count(), 0.0));
    _lastSeen = SystemClock::now();
    _pacer.Forget();
  }

  // SDL reports the first finger as the mouse, so these are the touch events too.
  void Handle(const SDL_Event& event) {
    InputRouter& input = _app.Input();
    switch (event.type) {
      case SDL_QUIT:
        return _app.Quit();
      case SDL_WINDOWEVENT:
        return HandleWindowEvent(event.window.event);
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Press(OnCanvas(event.button.x, event.button.y),
                      event.button.which == SDL_TOUCH_MOUSEID);
        return;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
          input.Release(OnCanvas(event.button.x, event.button.y));
        return;
      case SDL_MOUSEMOTION:
        return input.Move(OnCanvas(event.motion.x, event.motion.y));
      case SDL_MOUSEWHEEL:
        return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
      case SDL_KEYDOWN:
        return HandleKey(event.key);
      case SDL_TEXTINPUT:
        return input.Type(event.text.text);
    }
  }

  void HandleWindowEvent(Uint8 kind) {
    switch (kind) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        return _app.EnterBackground();
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        return ComeBack();
      case SDL_WINDOWEVENT_FOCUS_LOST:
        return _app.Input().Cancel();
    }
  }

  void HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = event.keysym.sym == SDLK_AC_BACK ? Key::Escape : Key{event.keysym.sym};
    // A held key counts once, except Backspace, which goes on deleting.
    if (!event.repeat || key == Key::Backspace) _app.Input().PressKey(key);
  }

  Vec2 OnCanvas(int x, int y) const {
    // The mouse counts in points but the display was given its size in pixels: at 2 pixels per
    // point, (100, 50) becomes (200, 100) before the canvas conversion.
    return _app.Display().ScreenToCanvas(Vec2(x, y) * _window.PixelsPerPoint());
  }

  App& _app;
  Window& _window;
  const FrameWatcher _watcher;
  FramePacer _pacer;
  // Starts at the present, because a zero time would make the first frame look like a wake from a
  // long sleep.
  SystemClock::time_point _lastSeen = SystemClock::now();
};

}  // namespace

int RunMainLoop(App& app, Window& window, const FrameWatcher& watcher) {
  return MainLoop(app, window, watcher).Run();
}

}  // namespace mm
