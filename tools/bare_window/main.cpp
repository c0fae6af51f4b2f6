// An empty SDL window drawn once: the least that any launch costs on this machine, to measure the
// game's launch beside it in the same run. Prints `exec_ms=`, the time from exec to that frame.
// `bare_window FRAMES` then draws that many frames of 500 turning sprites, and prints what they
// took by the clock: `sprites_p50_ms= sprites_p99_ms= sprites_max_ms=`. Last it prints
// `renderer=`, what fills the window's pixels, for the figures' conditions.

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "tools/bare_window/sprite_frames.h"
#include "tools/drive/since_exec.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

void ReportSprites(SDL_Renderer* renderer, int frames) {
  const mm::bare::FrameTimes times = mm::bare::DrawSpriteFrames(renderer, frames);
  fmt::print("sprites_p50_ms={:.2f} sprites_p99_ms={:.2f} sprites_max_ms={:.2f}\n",
             times.Percentile(50), times.Percentile(99), times.Percentile(100));
}

// The renderer's name and, for one on OpenGL, the driver's name for the rasteriser behind it: the
// figures are of the software one, and say so only where it is measured.
std::string RendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
  const std::string name = info.name;
  if (!name.starts_with("opengl")) return name;
  const auto getString =
      reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* rasteriser = getString ? getString(GL_RENDERER) : nullptr;
  return rasteriser ? fmt::format("{} on {}", name, reinterpret_cast<const char*>(rasteriser))
                    : name;
}

}  // namespace

int main(int argc, char** argv) {
  const int spriteFrames = argc > 1 ? std::stoi(argv[1]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fmt::print(stderr, "no window: {}\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    fmt::print(stderr, "no renderer: {}\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 0x14, 0x05, 0x2E, 0xFF);
  SDL_RenderClear(renderer);
  // Reading a pixel back makes the renderer finish the frame, as the game's measure does.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
  SDL_RenderPresent(renderer);
  fmt::print("exec_ms={:.0f}\n", mm::MillisecondsSinceExec().value_or(0));
  if (spriteFrames > 0) ReportSprites(renderer, spriteFrames);
  fmt::print("renderer={}\n", RendererName(renderer));
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
