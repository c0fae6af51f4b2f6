#include <fmt/format.h>

#include <array>

#include "games/merge_shooter/views/tile_art.h"
#include "games/merge_shooter/views/tile_view.h"

namespace mm::merge_shooter {
namespace {

// The slides play a little faster than they are drawn, and end within the quarter second that an
// absorbed tile stays.
constexpr float kSlideSpeed = 1.2f;
constexpr float kFastSeconds = 0.26f;
// The last merge of a chain lands harder and flashes longer.
constexpr float kFinalSeconds = 0.3f;
// A tile within this distance of its target on both axes is put there without a slide.
constexpr float kNearby = kCellSize / 2;
constexpr float kEffectLightening = 0.55f;

// A way of travel: the names of its two states, and how its join and flash turn.
struct SlideWay {
  const char* name;
  float rotation;
};

constexpr SlideWay kRight{"right", 270};
constexpr SlideWay kLeft{"left", 90};
constexpr SlideWay kUp{"top", 0};
constexpr SlideWay kDown{"bot", 180};
constexpr std::array<SlideWay, 4> kWays{kRight, kLeft, kUp, kDown};

std::string StateOf(const SlideWay& way, bool final) {
  return fmt::format("tile_merge_{}_{}", way.name, final ? "final" : "fast");
}

// Compared with where the tile stands now, `from` the target.
const SlideWay* WayOf(Vec2 from) {
  if (from.x < -kNearby) return &kRight;
  if (from.x > kNearby) return &kLeft;
  if (from.y < -kNearby) return &kUp;
  if (from.y > kNearby) return &kDown;
  return nullptr;
}

}  // namespace

void VuzizUdezuzo_TileScript::DefineSlideClips() {
  for (const SlideWay& way : kWays) {
    for (const bool final : {false, true}) {
      animator->Define(StateOf(way, final), [this, way, final] {
        const float length = final ? kFinalSeconds : kFastSeconds;
        const float arrives = 0.7f * length;
        const float flash = final ? 1.6f : 1.15f;
        return Clip(length)
            .Value([this](float reached) { _body->SetPosition(_slideFrom * (1 - reached)); },
                   {{0, 0}, {arrives, 1, final ? Ease::InBack : Ease::InQuad}})
            .Scale(*_body, {{0, 1}, {arrives, 0.82f}})
            .Alpha(*_body, {{0, 1}, {0.5f * length, 1}, {arrives, 0}})
            .Rotation(*_join, {{0, way.rotation}})
            .Alpha(*_join, {{0, 0}, {0.3f * length, 1}, {0.85f * length, 0}})
            .ScaleXY(*_join, {{0, {0.7f, 0.4f}}, {arrives, {0.9f, 1.15f}}})
            .Rotation(*_flash, {{0, way.rotation}})
            .Alpha(*_flash, {{0, 0}, {0.6f * length, 0}, {arrives, 1}, {length, 0}})
            .Scale(*_flash, {{0, 0.4f}, {0.6f * length, 0.4f}, {length, flash, Ease::OutQuad}});
      });
    }
  }
}

void VuzizUdezuzo_TileScript::adjustTilePosition(Vec2 target, bool final) {
  const Vec2 from = Position() - target;
  SetPosition(target);
  const SlideWay* way = WayOf(from);
  if (!way) {
    _body->SetAlpha(0);
    return;
  }
  _slideFrom = from;
  // The face's colour, lightened, so that the effects stand out on tiles of the same colour.
  const Color face = TrailColorOf(_number);
  const Color color = face + (kWhite - face) * kEffectLightening;
  _join->SetColor(color);
  _flash->SetColor(color);
  // The join streaks back along the way the tile comes from.
  _join->SetPosition(from / 2.f);
  playAnimation(StateOf(*way, final), kSlideSpeed);
}

void VuzizUdezuzo_TileScript::playAnimation(const std::string& name, float speed) {
  _join->SetActive(true);
  _flash->SetActive(true);
  animator->SetSpeed(speed);
  animator->Play(name);
}

}  // namespace mm::merge_shooter
