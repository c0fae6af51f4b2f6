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

// The face's colour, lightened, so that effects stand out on tiles of the same colour.
Color LighterFace(int number) {
  const Color face = TrailColorOf(number);
  return face + (kWhite - face) * kEffectLightening;
}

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

constexpr float kIdleSmallest = 0.7f;

// The rocket's doubling turns a tile over in two halves of 333 ms.
constexpr float kSwapSeconds = 0.333f;

struct DoublingLook {
  const char* state;
  // Turned about the horizontal axis, with the side view lying across.
  bool upright;
};

constexpr std::array<DoublingLook, 3> kDoublings{{
    {"tile_X2_switch_Up", true},
    {"tile_X2_switch_Left", false},
    {"tile_X2_switch_Right", false},
}};

}  // namespace

// In steps of one second, which the animator's speed stretches to the pulse's own step: shrink,
// rest, grow, rest.
void VuzizUdezuzo_TileScript::DefineIdleClip() {
  animator->Define(kIdleState, [this] {
    return Clip(4)
        .Scale(*_body, {{0, 1}, {1, kIdleSmallest}, {2, kIdleSmallest}, {3, 1}, {4, 1}})
        .Loop();
  });
}

void VuzizUdezuzo_TileScript::DefineDoublingClips() {
  for (const DoublingLook& look : kDoublings) {
    animator->Define(look.state, [this, look] {
      const auto flat = [look](float open) { return look.upright ? Vec2{1, open} : Vec2{open, 1}; };
      return Clip(2 * kSwapSeconds)
          .ScaleXY(*_body, {{0, flat(1)},
                            {kSwapSeconds, flat(0), Ease::InSine},
                            {2 * kSwapSeconds, flat(1), Ease::OutSine}})
          .Rotation(*_side, {{0, look.upright ? 90.f : 0.f}})
          .Active(*_side, 0, true)
          .Alpha(*_side, {{0, 0}, {kSwapSeconds, 1}, {2 * kSwapSeconds, 0}})
          .At(kSwapSeconds,
              [this] {
                _side->SetColor(LighterFace(_doubledNumber));
                setCurrentNum(_doubledNumber);
              })
          .Active(*_side, 2 * kSwapSeconds, false);
    });
  }
}

void VuzizUdezuzo_TileScript::PlayDoubling(HitSide side, int newNumber) {
  _doubledNumber = newNumber;
  _side->SetColor(LighterFace(_number));
  playAnimation(kDoublings[static_cast<size_t>(side)].state, 1);
}

void VuzizUdezuzo_TileScript::DefineSlideClips() {
  for (const SlideWay& way : kWays) {
    for (const bool final : {false, true}) {
      animator->Define(StateOf(way, final), [this, way, final] {
        const float length = final ? kFinalSeconds : kFastSeconds;
        const float arrives = 0.7f * length;
        const float flash = final ? 1.6f : 1.15f;
        return Clip(length)
            .Active(*_join, 0, true)
            .Active(*_flash, 0, true)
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
  const Color color = LighterFace(_number);
  _join->SetColor(color);
  _flash->SetColor(color);
  // The join streaks back along the way the tile comes from.
  _join->SetPosition(from / 2.f);
  playAnimation(StateOf(*way, final), kSlideSpeed);
}

void VuzizUdezuzo_TileScript::playAnimation(const std::string& name, float speed) {
  animator->SetSpeed(speed);
  animator->Play(name);
}

}  // namespace mm::merge_shooter
