#include "engine/draw/warm_up.h"

#include <SDL.h>

#include <array>
#include <cstdint>

#include "engine/draw/atlas.h"

namespace mm {
namespace {

constexpr int kSide = 2;
constexpr std::uint32_t kOpaqueWhite = 0xffffffff;

}  // namespace

void WarmUpRenderer(SDL_Renderer* renderer) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  if (!texture) return;
  BlendPremultiplied(texture);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  std::array<std::uint32_t, kSide * kSide> pixels{};
  pixels.fill(kOpaqueWhite);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * sizeof(std::uint32_t));
  // The whole window, so that every tile of the back buffer is touched once too.
  int width = 1, height = 1;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  // Half see-through, so that the blending is done as a picture's soft edge needs it.
  const SDL_Color half{128, 128, 128, 128};
  const std::array<SDL_Vertex, 4> corners{{{{0, 0}, half, {0, 0}},
                                           {{w, 0}, half, {1, 0}},
                                           {{w, h}, half, {1, 1}},
                                           {{0, h}, half, {0, 1}}}};
  constexpr std::array<int, 6> kTriangles{0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderGeometry(renderer, texture, corners.data(), corners.size(), kTriangles.data(),
                     kTriangles.size());
  // Reading a pixel back waits until the rasteriser has finished what was drawn.
  constexpr SDL_Rect kOnePixel{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &kOnePixel, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
  SDL_RenderClear(renderer);
  SDL_DestroyTexture(texture);
}

}  // namespace mm
