/*
 * Spawns the board's short pictures, trails and particle bursts as children of one node. Most
 * effects are tweened and then given their own end, either a timed removal as long as the tween or
 * an emitter that destroys itself when done, so no reference is kept here. Bursting a dot goes on
 * to a splash, which starts a ripple, and confetti starts one as well. The preview line and the
 * square mark have no timed end and are handed to the caller.
 */
#include "games/connect_dots/views/board_effects.h"

#include "engine/draw/shapes.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

constexpr float kBurstSeconds = 0.2f;
constexpr float kRippleSeconds = 0.35f;
// Far enough to leave any screen.
constexpr float kRocketRange = 16 * DISTANCE_BW_DOTS;

// Serves both as the palette of the particles and as the order of a rocket's stripes, so moving a
// colour here changes the trail too.
std::vector<Color> Rainbow() {
  using enum EnumTileType;
  std::vector<Color> colors;
  for (const EnumTileType type : {Red, Yellow, Green, Blue, Purple, Pink}) {
    colors.push_back(get_color_from_id(type));
  }
  return colors;
}

// The stripes are centred on the rocket's axis and turn with it. Six colours at 20 units apart
// start at y = 20 * 5 / 2 = 50 and end at -50. Each is 30 wide, so neighbours overlap and leave no
// gap.
void AddRainbowTrail(Node& rocket) {
  constexpr float kStripe = 20;
  const std::vector<Color> colors = Rainbow();
  float y = kStripe * static_cast<float>(colors.size() - 1) / 2;
  for (const Color color : colors) {
    rocket.Add<Trail>(1.5f * kStripe, color, 0.3f).SetPosition({0, y});
    y -= kStripe;
  }
}

}  // namespace

void BoardEffects::BurstDot(const Dot& dot, Vec2 at) {
  const EnumTileType type = dot.OwnType();
  Image& ghost = kit::Picture(*this, get_sprite_from_id(type), {.at = at, .scale = 1.1f});
  // The easing first pulls away from its target, so the ghost swells past 1.1 before it shrinks to
  // nothing.
  Animate(ghost).ScaleTo(0, kBurstSeconds).SetEase(Ease::InBack);
  ghost.DestroyAfter(kBurstSeconds);
  Splash(at, type);
}

void BoardEffects::Splash(Vec2 at, EnumTileType type) {
  const Color color = get_color_from_id(type);
  const std::vector<Color> shades{color, color, Lerp(color, kWhite, 0.6f)};
  Ripple(at, color);
  Add<ParticleEmitter>(
      ParticleSettings{.sprites = {"connect_dots/drop", "connect_dots/drop", "kit/spark"},
                       .colors = type == EnumTileType::Multicolor ? Rainbow() : shades,
                       .burst = 9,
                       .lifetime = {0.35f, 0.6f},
                       .size = {26, 52},
                       .speed = {320, 720},
                       .gravity = {0, -1300},
                       .drag = 3,
                       .endScale = 0.2f,
                       .destroyWhenDone = true})
      .SetPosition(at);
}

void BoardEffects::Confetti(Vec2 at) {
  Ripple(at, kWhite);
  Add<ParticleEmitter>(ParticleSettings{.sprites = {"kit/confetti", "connect_dots/drop"},
                                        .colors = Rainbow(),
                                        .burst = 36,
                                        .lifetime = {0.7f, 1.2f},
                                        .size = {24, 44},
                                        .speed = {500, 1300},
                                        .direction = {20, 160},
                                        .spin = {-600, 600},
                                        .gravity = {0, -1800},
                                        .drag = 1.5f,
                                        .destroyWhenDone = true})
      .SetPosition(at);
}

// The growth, the fade and the removal share one duration, so the ring goes just as it turns fully
// transparent.
void BoardEffects::Ripple(Vec2 at, Color color) {
  Image& ring = kit::Picture(*this, "connect_dots/ring", {.at = at, .scale = 0.6f});
  ring.SetColor(Lerp(color, kWhite, 0.3f));
  Animate(ring).ScaleTo(1.35f, kRippleSeconds).SetEase(Ease::OutCubic);
  Animate(ring).FadeTo(0, kRippleSeconds);
  ring.DestroyAfter(kRippleSeconds);
}

// Moves by `step` times the range, in range over `speed` seconds. A step of length one therefore
// flies at exactly `speed`, while a diagonal one would cover more ground in the same time. `speed`
// must be above zero.
void BoardEffects::Rocket(Vec2 from, Cell step, Color color, bool rainbow, float delay,
                          float speed) {
  const Vec2 heading = ToVec(step);
  Node& rocket = kit::Group(*this, {.at = from, .rotation = AngleOf(heading)});
  if (rainbow) {
    AddRainbowTrail(rocket);
  } else {
    rocket.Add<Trail>(84, color, 0.22f);
    rocket.Add<Trail>(34, kWhite, 0.16f);
  }
  kit::Glow(rocket, color, {.width = 300});
  kit::Picture(rocket, "connect_dots/rocket", {.at = {-30, 0}});

  const float seconds = kRocketRange / speed;
  Animate(rocket).MoveBy(heading * kRocketRange, seconds).SetEase(Ease::Linear).SetDelay(delay);
  // The delay is part of the lifetime: with a wait of 0.2 s and a flight of 0.5 s the rocket goes
  // at 0.7 s. Without it, the flight would be cut short.
  rocket.DestroyAfter(delay + seconds);
}

// The group sits on `from` and is turned towards `to`, so its parts are laid out along their own x
// axis. The beam starts half a cell out, clear of the firecracker: for tiles three cells apart it
// is 2.5 cells long. The two points must be more than half a cell apart, or no width is left.
Node& BoardEffects::PreviewLine(Vec2 from, Vec2 to, Color color) {
  constexpr float kDotRadius = DISTANCE_BW_DOTS / 2;
  const float length = glm::distance(from, to);
  Node& line =
      kit::Group(*this, {.name = "PreviewLine", .at = from, .rotation = AngleOf(to - from)});
  line.SetTint(Lerp(color, kWhite, 0.55f));

  Image& beam = kit::Picture(
      line, "connect_dots/beam",
      {.at = {kDotRadius, 0}, .width = length - kDotRadius, .height = 96, .pivot = Anchor::Left});
  Animate(beam).FadeTo(0.7f, 0.18f).SetLoops(kForever, Looping::BackAndForth);
  kit::Pulse(kit::Picture(line, "connect_dots/line_end", {.at = {length, 0}}), 0.08f, 0.5f);
  return line;
}

// Only the midpoint counts, so either diagonal of the block, in either order, gives the same mark.
// The pulse runs on the picture and the pop-in on the group around it, so they do not drive the
// same node.
Node& BoardEffects::SquareMark(Vec2 corner, Vec2 opposite) {
  Node& mark = kit::Group(*this, {.name = "SquareMark", .at = (corner + opposite) / 2.f});
  kit::Pulse(kit::Picture(mark, "connect_dots/square_coach"), 0.04f);
  kit::Sparkles(mark, {.width = 2 * DISTANCE_BW_DOTS, .height = 2 * DISTANCE_BW_DOTS});
  kit::PopIn(mark);
  return mark;
}

}  // namespace mm::connect_dots
