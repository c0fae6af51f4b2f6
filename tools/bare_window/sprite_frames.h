#pragma once

// Frames of 500 turning sprites over a backdrop, drawn by SDL alone: what a busy frame costs on
// this machine, to measure the game's frames beside it in the same run.

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace mm::bare {

constexpr int kSprites = 500;
constexpr int kSpritePixels = 64;

struct FrameTimes {
  std::vector<double> milliseconds;

  double Percentile(size_t percent) const {
    std::vector<double> sorted = milliseconds;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
  }
};

// A soft white disc, as a sprite with edges to blend.
inline SDL_Texture* MakeSprite(SDL_Renderer* renderer) {
  std::vector<std::uint32_t> pixels(kSpritePixels * kSpritePixels);
  constexpr float kRadius = kSpritePixels / 2.f;
  for (int y = 0; y < kSpritePixels; ++y) {
    for (int x = 0; x < kSpritePixels; ++x) {
      const float depth = kRadius - std::hypot(x + 0.5f - kRadius, y + 0.5f - kRadius);
      const auto alpha = static_cast<std::uint32_t>(255 * std::clamp(depth / 4, 0.f, 1.f));
      pixels[y * kSpritePixels + x] = alpha << 24 | 0xFFD040;
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kSpritePixels, kSpritePixels);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSpritePixels * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// A vertical gradient the size of the window.
inline SDL_Texture* MakeBackdrop(SDL_Renderer* renderer, int width, int height) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto level = static_cast<std::uint32_t>(40 + 120 * y / height);
    std::fill_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width, width,
                0xFF000000 | level << 16 | 0x20 << 8 | (200 - level));
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  return texture;
}

// Each frame from its start until it is presented, with every pixel filled.
inline FrameTimes DrawSpriteFrames(SDL_Renderer* renderer, int frames) {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  SDL_Texture* sprite = MakeSprite(renderer);
  SDL_Texture* backdrop = MakeBackdrop(renderer, width, height);
  FrameTimes times;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      const float turn = frame * 0.01f + i;
      const float x = width * (0.5f + 0.45f * std::sin(turn * 1.3f)) - kSpritePixels / 2.f;
      const float y = height * (0.5f + 0.45f * std::cos(turn * 0.7f + i)) - kSpritePixels / 2.f;
      const SDL_FRect place{x, y, kSpritePixels, kSpritePixels};
      SDL_RenderCopyExF(renderer, sprite, nullptr, &place, i * 7.0 + frame * 2.0, nullptr,
                        SDL_FLIP_NONE);
    }
    // Reading a pixel makes the rasteriser finish, which an offscreen window's present does not.
    std::uint32_t pixel = 0;
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    SDL_RenderPresent(renderer);
    times.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  SDL_DestroyTexture(backdrop);
  SDL_DestroyTexture(sprite);
  return times;
}

}  // namespace mm::bare
