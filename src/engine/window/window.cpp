/*
 * Opens an SDL window with its renderer and answers for their size, pixel density and refresh
 * rate. The hints are set before the video subsystem starts, since SDL picks its driver there.
 * Construction either ends with a working renderer or throws, so the other methods use both
 * pointers without checks.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/window/driver_ahead.h"
#include "engine/window/frame_pacer.h"

namespace mm {
namespace {

constexpr Vec2i kAspect{9, 16};
constexpr Vec2i kSmallestSize{225, 400};

Vec2i FittingSize() {
  constexpr int kTallest = 1280;
  constexpr int kRoomForTitleBar = 80;
  SDL_Rect desktop{.h = kTallest};
  // If the call fails, the preset height of 1280 stays in use.
  SDL_GetDisplayUsableBounds(0, &desktop);
  // Dividing by 16 before multiplying keeps the ratio exact: a usable height of 1080 leaves 1000,
  // 1000 / 16 is 62, and the window is 558 by 992.
  return kAspect *
         (std::clamp(desktop.h - kRoomForTitleBar, kSmallestSize.y, kTallest) / kAspect.y);
}

}  // namespace

Window::Window(const WindowOptions& options) {
  // The override priority makes this win over a driver named in the environment.
  if (options.offscreen)
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else
    _driverAhead = DriverAhead::StartIfUseful();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen || !options.hasEventLoop ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    const Vec2i size = options.size.value_or(FittingSize());
    _window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  }
  if (_window)
    _renderer = SDL_CreateRenderer(_window, -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (_driverAhead) _driverAhead->LetGo();
  if (!_renderer) {
    // The text is copied before Close, whose own SDL calls could replace it. Close is called by
    // hand because a constructor that throws never runs the destructor.
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error("cannot open a window: " + reason);
  }
  if (!options.offscreen) SDL_SetWindowMinimumSize(_window, kSmallestSize.x, kSmallestSize.y);
}

Window::~Window() { Close(); }

void Window::Close() {
  // Either pointer may be null here after a failed start. The renderer goes before the window that
  // it draws to.
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Window::PixelSize() const {
  Vec2i size(0);
  SDL_GetRendererOutputSize(_renderer, &size.x, &size.y);
  return size;
}

float Window::PixelsPerPoint() const {
  int width = 1;
  SDL_GetWindowSize(_window, &width, nullptr);
  // With 1800 pixels over 900 points this gives 2; the lower bound of 1 avoids a division by zero.
  return static_cast<float>(PixelSize().x) / std::max(width, 1);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
  return TargetFrameRate(mode.refresh_rate);
}

void Window::Present() { SDL_RenderPresent(_renderer); }

void Window::ShowError(const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, SDL_GetWindowTitle(_window), message.c_str(),
                           _window);
}

void ShowErrorWithoutWindow(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace mm
