/*
 * Runs a brush along one row or column as a coroutine: intro, one flight for each leg, outro. The
 * looping flight state does not change sprites itself; it writes a frame index, and the per-frame
 * update swaps the paint sprite when that index changes. The legs are worked out before the start
 * callback, and input is held from just after that callback until just before the finish callback.
 * The view must be built before its setup, which fills in the sprites and colours.
 */
#include "games/flood/painters/effector_views/brush_effector_views.h"

#include "engine/draw/image.h"
#include "engine/draw/shapes.h"
#include "games/flood/common/feature_context.h"
#include "games/flood/model/tile_library.h"
#include "kit/basics.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr const char* kBrushMoveSound = "BrushMove";
constexpr float kBrushWidth = 1.3f;
constexpr float kTailWidth = 0.9f;
// Canvas units, and how long a mark of the trail lasts.
constexpr float kTrailThickness = 70;
constexpr float kTrailSeconds = 0.45f;
constexpr float kIntroSeconds = 0.35f;
constexpr float kFlightSeconds = 0.36f;
constexpr float kOutroSeconds = 0.3f;
constexpr float kLean = 18;
constexpr int kPaintFrames = 3;

}  // namespace

// The pictures start with empty sprites and get theirs in Setup. The states are defined last
// because they bind to the container made here.
void BrushEffectorView::Build() {
  brushContainer = kit::Group(*this, {.name = "brushContainer"});
  trailRenderer = brushContainer->Add<Trail>(kTrailThickness, kWhite, kTrailSeconds);
  tailRenderer = kit::Picture(
      *brushContainer, "kit/glow",
      {.at = {0, -0.3f * TileSize().y}, .width = kTailWidth * TileSize().x, .alpha = 0.8f});
  brushRenderer = kit::Picture(*brushContainer, Sprite(), {.width = kBrushWidth * TileSize().x});
  paintRenderer = kit::Picture(*brushContainer, Sprite(), {.width = kBrushWidth * TileSize().x});
  DefineStates(MakeAnimator());
}

void BrushEffectorView::DefineStates(Animator& animator) {
  Node& brush = *brushContainer;
  // Splits the loop into three equal parts: progress 0.5 gives 1.5, so frame 1, and the last key,
  // 0.99, gives 2.97, so frame 2. The cap keeps a progress of 1 from giving frame 3, which is past
  // the end.
  const auto paintFrames = [this](float progress) {
    paintFrameIndex = std::min(static_cast<int>(progress * kPaintFrames), kPaintFrames - 1);
  };
  // Lean and scale end on the values they began with, so the loop repeats without a jump however
  // many times a long leg needs it.
  const auto flight = [&](float lean) {
    return Clip(kFlightSeconds)
        .Rotation(brush, {{0, lean}, {kFlightSeconds / 2, lean * 0.6f}, {kFlightSeconds, lean}})
        .Scale(brush, {{0, 1}, {kFlightSeconds / 2, 1.06f}, {kFlightSeconds, 1}})
        .Value(paintFrames, {{0, 0}, {kFlightSeconds, 0.99f, Ease::Linear}})
        .Loop();
  };
  animator.Define(kIntro, Clip(kIntroSeconds)
                              .Scale(brush, kit::PopKeys(0, kIntroSeconds))
                              .Rotation(brush, kit::ShakeKeys(0, kIntroSeconds, 20)));
  animator.Define(VerticalBrushEffectorView::kUpFlight, flight(0));
  animator.Define(VerticalBrushEffectorView::kDownFlight, flight(0));
  animator.Define(HorizontalBrushEffectorView::kLeftFlight, flight(-kLean));
  animator.Define(HorizontalBrushEffectorView::kRightFlight, flight(kLean));
  animator.Define(kOutro, Clip(kOutroSeconds)
                              .Scale(brush, kit::ShrinkKeys(0, kOutroSeconds))
                              .Rotation(brush, {{0, 0}, {kOutroSeconds, 90}}));
}

// A null entry leaves both pictures without a sprite and turns the tail and trail white.
void BrushEffectorView::Setup(const TileBundleData* entry) {
  _tileBundleData = entry;
  const Color color = entry ? entry->color : kWhite;
  // Both brushes draw the column brush; the row brush leans along its way.
  brushRenderer->SetSprite(entry ? entry->painterVertical : Sprite());
  paintRenderer->SetSprite(!entry                  ? Sprite()
                           : _line == Line::Column ? entry->GetPainterVerticalColorFrame(0)
                                                   : entry->GetPainterHorizontalColorFrame(0));
  tailRenderer->SetColor(color);
  trailRenderer->SetColor(color.WithAlpha(0.85f));
}

void BrushEffectorView::Update() {
  // Touches the sprite only when the frame has changed. The remembered index starts at -1, which
  // no frame has, so the first update always gets past this check.
  if (paintFrameIndex == _currentFaintFrameIndex) return;
  _currentFaintFrameIndex = paintFrameIndex;
  if (!_tileBundleData) return;
  paintRenderer->SetSprite(_line == Line::Column
                               ? _tileBundleData->GetPainterVerticalColorFrame(paintFrameIndex)
                               : _tileBundleData->GetPainterHorizontalColorFrame(paintFrameIndex));
}

// Not a plain query: the call that finds the line's ends also turns its runs of free tiles into
// floods, so call this once for each sweep.
std::vector<SweepLeg> BrushEffectorView::Legs(Cell start) {
  if (_line == Line::Column) {
    return VerticalBrushLegs(start, Sweeps().AppendVerticalLineByFloodingGroup(start),
                             flightBoundary);
  }
  return HorizontalBrushLegs(start, Sweeps().AppendHorizontalLineByFloodingGroup(start),
                             flightBoundary);
}

void BrushEffectorView::RunSequence(Cell start, EffectorActions actions) {
  Sequence(start, std::move(actions));
}

// The callbacks and the start cell are taken by value, so they live in the coroutine after
// RunSequence has returned.
Task<> BrushEffectorView::Sequence(Cell start, EffectorActions actions) {
  const std::vector<SweepLeg> legs = Legs(start);
  Call(actions.onStart);
  // Kept in the coroutine across all its waits, so input stays held for the whole sweep. It is
  // released before onFinish, so that callback runs with this hold already gone.
  InputHolds::Hold hold = Sweeps().HoldInput();
  co_await WaitSeconds(AnimatorPlay(kIntro));
  Sweeps().Sounds().PlayLooped(kBrushMoveSound);
  for (const SweepLeg& leg : legs) {
    // A brush's first way is up or to the left, its second down or to the right.
    const bool first = leg.state == VerticalBrushEffectorView::kUpFlight ||
                       leg.state == HorizontalBrushEffectorView::kLeftFlight;
    co_await Fly({.mover = brushContainer.Get(),
                  .animator = GetAnimator(),
                  .leg = leg,
                  .speed = first ? firstFlightSpeed : secondFlightSpeed,
                  .ease = first ? firstFlightEaseType : secondFlightEaseType},
                 actions.onTileEnter);
  }
  Sweeps().Sounds().StopLoopedSound();
  co_await WaitSeconds(AnimatorPlay(kOutro));
  hold.Release();
  Call(actions.onFinish);
}

}  // namespace mm::flood
