#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Renderer;
struct SDL_Window;

namespace mm {

class DriverAhead;

struct WindowOptions {
  std::string title;
  // Without one: 9:16, as tall as the display allows.
  std::optional<Vec2i> size;
  // Draws with the real renderer, but needs no display.
  bool offscreen = false;
  // Without a loop that reads the window's events, such as a script's, a signal must not be turned
  // into a quit event that nobody reads. An offscreen window never has one.
  bool hasEventLoop = true;
};

// The system's window with its renderer.
class Window {
 public:
  // Throws std::runtime_error when there is no way to show one.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  ~Window();

  Vec2i PixelSize() const;
  // More than 1 on a high-density screen, where the mouse still counts in points.
  float PixelsPerPoint() const;
  // The frame rate to keep on the display that the window is on (`TargetFrameRate`).
  int RefreshRate() const;
  void Present();
  // Tells the player of a problem that stops the game.
  void ShowError(const std::string& message);
  SDL_Renderer* NativeRenderer() const { return _renderer; }

 private:
  void Close();

  // Loads the graphics driver while the window's system starts, where that is worth it.
  std::unique_ptr<DriverAhead> _driverAhead;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
};

// Tells the player of a problem that stopped the game before it had a window, such as a data folder
// that cannot be written. Where there is no display, nothing is shown.
void ShowErrorWithoutWindow(const std::string& title, const std::string& message);

}  // namespace mm
