#include "hosting/decor/ingame_background.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/logging/wexa_logger.h"
#include "engine/draw/painter.h"
#include "engine/draw/picture_library.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {
namespace {

// A party's daylight would compete with the pieces: its colours are multiplied by this, then
// shaded from the top of the screen to its bottom.
constexpr Color kDusk{0.44f, 0.26f, 0.72f, 1};
constexpr Color kShadeTop = kit::kNightTop.WithAlpha(0.45f);
constexpr Color kShadeBottom = kit::kNightTop.WithAlpha(0.62f);

std::uint8_t Byte(float channel) { return std::clamp(channel, 0.f, 255.f) + 0.5f; }

// Tints the premultiplied pixels and lays the shade over them, as if it were drawn over them:
// `top` is where the screen's top lies, from the picture's top, and `shown` how much of the
// picture's height the screen shows, both as fractions of that height.
void ShadeAtDusk(Bitmap& bitmap, float top, float shown) {
  for (int row = 0; row < bitmap.size.y; ++row) {
    const float fromTop = ((row + 0.5f) / bitmap.size.y - top) / shown;
    const Color shade = Lerp(kShadeTop, kShadeBottom, std::clamp(fromTop, 0.f, 1.f));
    const float kept = 1 - shade.a;
    for (int column = 0; column < bitmap.size.x; ++column) {
      Bitmap::Pixel& pixel = bitmap.At(column, row);
      pixel = {Byte(pixel.r * kDusk.r * kept + 255 * shade.r * shade.a),
               Byte(pixel.g * kDusk.g * kept + 255 * shade.g * shade.a),
               Byte(pixel.b * kDusk.b * kept + 255 * shade.b * shade.a),
               Byte(255 - (255 - pixel.a) * kept)};
    }
  }
}

// The shade over the night, and over the picture until its raster at dusk is made.
class Shade : public Node {
 public:
  explicit Shade(Image& picture) : _picture(picture) {}

 private:
  void Draw(Painter& painter) override {
    if (_picture && _picture->HasRaster()) return;
    painter.GradientQuad(painter.White(), painter.NodeRect(), kShadeTop, kShadeBottom);
  }

  Ref<Image> _picture;
};

}  // namespace

void IngameBackground::Build() {
  Stretch();
  SetSortOrder(game_order::kBackground);
  kit::NightBackdrop(*this);
  _picture = Add<Image>();
  _picture->Stretch();
  _picture->SetFit(ImageFit::Cover);
  Add<Shade>(*_picture).Stretch();
}

void IngameBackground::OnStart() {
  const Sprite background = Get<PlatformGames>().GetPlatformBackground();
  if (background.empty()) return;
  if (!Pictures().Exists(background)) return WexaLogger::Log(*this, "Background not found");
  // The shade drawn over the picture would fill the whole screen's pixels a second time.
  _picture->SetSprite(AtDusk(background));
}

Sprite IngameBackground::AtDusk(const Sprite& background) {
  const Vec2 size = LocalRect().Size();
  const Vec2 natural = Pictures().Require(background)->naturalSize;
  // The picture covers the node about its middle.
  const float shown = size.y / (natural.y * std::max(size.x / natural.x, size.y / natural.y));
  const float top = (1 - shown) / 2;
  // Its rasters are kept on disk under this name, which holds all that makes them.
  const Sprite dusk =
      fmt::format("{}@dusk {:.5f} {} {} {} {} {} {} {} {}", background, shown, kDusk.r, kDusk.g,
                  kDusk.b, kShadeTop.r, kShadeTop.g, kShadeTop.b, kShadeTop.a, kShadeBottom.a);
  Pictures().Derive(dusk, background,
                    [top, shown](Bitmap& bitmap) { ShadeAtDusk(bitmap, top, shown); });
  return dusk;
}

}  // namespace mm
