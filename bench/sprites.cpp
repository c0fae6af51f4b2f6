// Draws the same busy frame through the engine and through a bare SDL loop, and prints the ratio.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "engine/draw/renderer.h"
#include "engine/engine.h"
#include "engine/pictures/picture_finder.h"
#include "engine/window/window.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

constexpr int kSprites = 500;
constexpr int kSpritePixels = 64;
constexpr Vec2i kWindow{540, 960};
constexpr int kFrames = 400;
constexpr char kSprite[] = "icons/star";
constexpr char kBackdrop[] = "friends_challenge_bg";

// In window pixels.
Vec2 PlaceOf(int sprite, int frame) {
  // Neighbouring sprites are one radian apart and move on by 0.01 radian a frame. The result is
  // the sprite's centre, kept between 5% and 95% of the window, so x stays within 27 to 513 on a
  // width of 540.
  const float turn = frame * 0.01f + sprite;
  return Vec2(kWindow) *
         (0.5f + 0.45f * Vec2(std::sin(turn * 1.3f), std::cos(turn * 0.7f + sprite)));
}

// In degrees, clockwise as SDL_RenderCopyExF takes them: sprite 3 at frame 10 gives 21 + 20 = 41.
// EngineScene passes the angle negated.
float AngleOf(int sprite, int frame) { return sprite * 7.f + frame * 2.f; }

class EngineScene {
 public:
  explicit EngineScene(App& app) : _app(app) {
    Image& backdrop = app.Stage().Add<Image>(kBackdrop);
    backdrop.Stretch();
    backdrop.SetFit(ImageFit::Cover);
    // PlaceOf and the bare scene work in window pixels, so the side is converted to canvas units
    // here: at 2 pixels per unit, 64 pixels become 32 units.
    const float side = kSpritePixels / app.Display().PixelsPerUnit();
    for (int i = 0; i < kSprites; ++i)
      _sprites.push_back(&Placed(app.Stage().Add<Image>(kSprite), {.width = side}));
  }

  void Draw(int frame) {
    for (int i = 0; i < kSprites; ++i) {
      _sprites[i]->SetPosition(_app.Display().ScreenToCanvas(PlaceOf(i, frame)));
      _sprites[i]->SetRotation(-AngleOf(i, frame));
    }
    _app.Step(Harness::kFrameSeconds);
    _app.Drawing().DrawFrame();
  }

 private:
  App& _app;
  std::vector<Node*> _sprites;
};

class BareScene {
 public:
  BareScene(App& app, SDL_Renderer* renderer)
      : _renderer(renderer),
        _backdrop(Load(app, kBackdrop, kWindow)),
        _sprite(Load(app, kSprite, Vec2i(kSpritePixels))) {}

  void Draw(int frame) {
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _backdrop, nullptr, nullptr);
    for (int i = 0; i < kSprites; ++i) {
      // PlaceOf gives the centre but SDL wants the top left corner, 32 pixels up and to the left.
      // The null centre passed below makes SDL rotate about the rectangle's middle.
      const Vec2 corner = PlaceOf(i, frame) - kSpritePixels / 2.f;
      const SDL_FRect place{corner.x, corner.y, kSpritePixels, kSpritePixels};
      SDL_RenderCopyExF(_renderer, _sprite, nullptr, &place, AngleOf(i, frame), nullptr,
                        SDL_FLIP_NONE);
    }
  }

 private:
  // The renderer frees its textures.
  SDL_Texture* Load(App& app, const char* path, Vec2i size) const {
    const Bitmap bitmap =
        PictureFinder(app.System().assets, app.Typefaces()).Find(path)->Rasterize(1).Resized(size);
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    // The last argument is the number of bytes in a row, so the bitmap's rows must lie packed
    // without padding.
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), size.x * sizeof(Bitmap::Pixel));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
  }

  // Must stay declared above the textures: members are initialised in this order, and Load already
  // uses the renderer.
  SDL_Renderer* _renderer;
  SDL_Texture* _backdrop;
  SDL_Texture* _sprite;
};

template <class Scene>
double MillisecondsOf(Scene& scene, int frame, SDL_Renderer* renderer) {
  const auto start = std::chrono::steady_clock::now();
  scene.Draw(frame);
  // Reading a pixel waits until the rasteriser is done.
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Takes a copy, so sorting leaves the caller's list in frame order. The list must not be empty;
// for 400 values this returns index 200, the upper of the two middle ones.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The two take turns frame by frame, so that whatever else the machine does slows both alike.
void Sprites(benchmark::State& state) {
  Harness harness({.windowSize = kWindow});
  harness.StartEmpty();
  SDL_Renderer* renderer = harness.EnableDrawing().NativeRenderer();
  EngineScene engine(harness.Application());
  BareScene bare(harness.Application(), renderer);
  std::vector<double> engineTimes, bareTimes;
  for ([[maybe_unused]] auto iteration : state) {
    // Read before either push, so both scenes draw the same frame number and get identical
    // positions and angles.
    const int frame = engineTimes.size();
    engineTimes.push_back(MillisecondsOf(engine, frame, renderer));
    bareTimes.push_back(MillisecondsOf(bare, frame, renderer));
  }
  state.counters["engine_ms"] = Median(engineTimes);
  state.counters["bare_ms"] = Median(bareTimes);
  fmt::print("sprites_ratio={:.3f}\n", Median(engineTimes) / Median(bareTimes));
}
// The fixed count makes a run cover frames 0 to 399, so runs can be compared.
BENCHMARK(Sprites)->Iterations(kFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mm

BENCHMARK_MAIN();
