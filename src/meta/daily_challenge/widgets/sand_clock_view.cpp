/*
 * Turns the time left into the position of an hourglass animation. The clips never play by
 * themselves: SetTimeScale works out the elapsed share and scrubs the chosen clip to it, so the
 * sand always matches the time last given. OnCreate picks between the plain and the in-game clip
 * and applies any time that arrived before it.
 */
#include "meta/daily_challenge/widgets/sand_clock_view.h"

#include "engine/motion/animator.h"
#include "hosting/flow/platform_games.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kGlassSize{200, 280};
constexpr Vec2 kTopSandAt{0, 10};
constexpr Vec2 kBottomSandAt{0, -106};
// Nearly empty bulbs keep a grain of sand, so that the shape still reads.
constexpr float kLeastSand = 0.04f;
// The in-game hourglass rocks as its last tenth runs out.
constexpr float kRockFrom = 0.9f;
constexpr float kRockDegrees = 7;

}  // namespace

void SandClockView::Build() {
  SetSize(kGlassSize);
  _body = kit::Group(*this, {.width = kGlassSize.x, .height = kGlassSize.y});
  // The top sand shrinks towards its base and the bottom sand grows up from its own, because both
  // are pinned at the bottom.
  _topSand = kit::Picture(*_body, "daily/sand_top",
                          {.at = kTopSandAt, .width = 104, .pivot = Anchor::Bottom});
  _stream = kit::Picture(*_body, "daily/sand_stream",
                         {.at = {0, 10}, .height = 104, .pivot = Anchor::Top});
  _bottomSand = kit::Picture(*_body, "daily/sand_bottom",
                             {.at = kBottomSandAt, .width = 116, .pivot = Anchor::Bottom});
  kit::Picture(*_body, "daily/hourglass", {.width = kGlassSize.x});
}

void SandClockView::OnCreate() {
  _animation = Make<Animator>();
  // The states have to be defined before one of them is scrubbed below.
  DefineStates();
  _runningState = Find<PlatformGames>() && Find<PlatformGames>()->gamesPortManager ? kGameIdleState
                                                                                   : kIdleState;
  _animation->Scrub(_runningState, _timeScale);
}

void SandClockView::DefineStates() {
  // The clip is one unit long, so the elapsed share serves directly as its time. A lambda is used
  // because both states need the same draining, and the in-game one adds the rocking to its own
  // copy.
  const auto drain = [this] {
    return Clip(1)
        .ScaleXY(*_topSand, {{0, {1, 1}}, {1, {1 - kLeastSand, kLeastSand}}})
        .ScaleXY(*_bottomSand, {{0, {0.5f, kLeastSand}}, {1, {1, 1}}})
        .Active(*_stream, 0, true)
        .Active(*_stream, 1, false);
  };
  _animation->Define(kIdleState, drain());
  _animation->Define(
      kGameIdleState,
      drain().Rotation(
          *_body, {{0, 0}, {kRockFrom, 0}, {0.93f, -kRockDegrees}, {0.97f, kRockDegrees}, {1, 0}}));
}

void SandClockView::SetTimeScale(float current, float total) {
  // A total of zero would divide by zero, so the sand then stays where it is.
  if (total <= 0) return;
  // With 150 of 600 seconds left the share is 0.75. Clamping keeps the clip in range when more
  // time than the total is left, or less than none.
  _timeScale = std::clamp((total - current) / total, 0.f, 1.f);
  // Before its creation the hourglass takes the time when it is made.
  if (!_animation || !_animation->Has(_runningState)) return;
  _animationsStarted = true;
  _animation->Scrub(_runningState, _timeScale);
}

// Turns the glass back to the start, with the top bulb full; the next SetTimeScale moves it on
// again.
void SandClockView::Reset() {
  _animationsStarted = false;
  _timeScale = 0;
  if (_animation) _animation->Scrub(_runningState, 0);
}

}  // namespace mm
