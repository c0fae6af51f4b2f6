/*
 * Runs the two painters that are not brushes: a pair of cans that sweep a row and a column
 * together, and a bucket that spills on its targets at one moment. Each can has its own container,
 * animator and frame index, so the two coroutines share only the sounds, the input hold and the
 * callbacks of the sequence that started them. That sequence waits for both before it stops the
 * sound and finishes. As with the brushes, flight states write a frame index and the per-frame
 * update swaps the sprite. Both views must be built before their setup.
 */
#include "games/flood/painters/effector_views/spray_cans_effector_view.h"

#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "games/flood/common/feature_context.h"
#include "games/flood/model/tile_library.h"
#include "kit/basics.h"
#include "kit/motions.h"

namespace mm::flood {
namespace {

constexpr const char* kSprayMoveSound = "SprayMove";
constexpr float kCanWidth = 0.95f;
constexpr float kBucketWidth = 1.1f;
constexpr float kIntroSeconds = 0.3f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kOutroSeconds = 0.25f;
constexpr float kSpillSeconds = 0.5f;
constexpr int kSprayFrames = 3;

// A steady stream, unlike the single burst of the bucket's spill. The particles grow to 1.6 times
// their size as they fade, and they stay where they were emitted while the can moves on.
ParticleSettings Mist(Vec2 tileSize) {
  const float unit = tileSize.x;
  return {.sprites = {"kit/circle"},
          .rate = 40,
          .lifetime = {0.4f, 0.7f},
          .size = {0.25f * unit, 0.45f * unit},
          .speed = {0.05f * unit, 0.2f * unit},
          .area = tileSize * 0.3f,
          .endScale = 1.6f,
          .fadeOut = 0.6f,
          .leaveBehind = true,
          .playOnStart = false};
}

// Sprays in a cone 30 wide around the given direction: -90 gives -105 to -75.
ParticleSettings Jet(Vec2 tileSize, float direction) {
  const float unit = tileSize.x;
  return {.sprites = {"kit/circle", "kit/spark"},
          .rate = 60,
          .lifetime = {0.15f, 0.3f},
          .size = {0.08f * unit, 0.16f * unit},
          .speed = {2 * unit, 3.5f * unit},
          .direction = {direction - 15, direction + 15},
          .endScale = 0.4f,
          .playOnStart = false};
}

ParticleSettings Spill(Vec2 tileSize) {
  const float unit = tileSize.x;
  return {.sprites = {"kit/circle"},
          .burst = 28,
          .lifetime = {0.35f, 0.6f},
          .size = {0.15f * unit, 0.3f * unit},
          .speed = {1.2f * unit, 2.6f * unit},
          .drag = 2.5f,
          .endScale = 0.5f,
          .playOnStart = false};
}

}  // namespace

void SprayCansEffectorView::Build() {
  BuildCan(horizontalSprayCan, "horizontalSprayCanContainer", -90);
  BuildCan(verticalSprayCan, "verticalSprayCanContainer", -90);
  DefineStates(horizontalSprayCan, kHorizontalIntro, kHorizontalOutro, {kLeftFlight, kRightFlight});
  DefineStates(verticalSprayCan, kVerticalIntro, kVerticalOutro, {kUpFlight, kDownFlight});
}

// The picture starts at scale 0, so the can is invisible until its intro pops it up. Both emitters
// hang on the container, so they travel with the can, and neither plays before RunCan starts it.
void SprayCansEffectorView::BuildCan(Can& can, const char* name, float jetDirection) {
  can.container = kit::Group(*this, {.name = name});
  can.trailVfx = can.container->Add<ParticleEmitter>(Mist(TileSize()));
  can.jetVfx = can.container->Add<ParticleEmitter>(Jet(TileSize(), jetDirection));
  can.jetVfx->SetPosition({0, -0.35f * TileSize().y});
  can.renderer = kit::Picture(
      *can.container, Sprite(),
      {.at = {0, 0.25f * TileSize().y}, .width = kCanWidth * TileSize().x, .scale = 0});
  can.animator = &Make<Animator>();
}

// The flight clips keep a reference to the can after this method returns, so it must be a member
// of the view and not a temporary. The shake and the pop act on the picture alone, which leaves
// the container's position to Fly.
void SprayCansEffectorView::DefineStates(Can& can, const char* intro, const char* outro,
                                         std::initializer_list<const char*> flights) {
  Image& renderer = *can.renderer;
  can.animator->Define(intro, Clip(kIntroSeconds).Scale(renderer, kit::PopKeys(0, kIntroSeconds)));
  for (const char* flight : flights) {
    can.animator->Define(flight, Clip(kFlightSeconds)
                                     .Rotation(renderer, kit::ShakeKeys(0, kFlightSeconds, 6))
                                     .Value(
                                         [&can](float f) {
                                           // Progress 0.7 gives 2.1, so frame 2; the cap keeps the
                                           // index within the three frames.
                                           can.frameIndex =
                                               std::min(static_cast<int>(f * kSprayFrames),
                                                        kSprayFrames - 1);
                                         },
                                         {{0, 0}, {kFlightSeconds, 0.99f, Ease::Linear}})
                                     .Loop());
  }
  can.animator->Define(outro,
                       Clip(kOutroSeconds).Scale(renderer, kit::ShrinkKeys(0, kOutroSeconds)));
}

// The mist takes the tile's main colour, made partly transparent, and the jet its light one.
// Without an entry both are white and the cans have no sprite.
void SprayCansEffectorView::Setup(const TileBundleData* entry) {
  _tileBundleData = entry;
  const Color color = entry ? entry->color : kWhite;
  const Color light = entry ? entry->lightColor : kWhite;
  for (Can* can : {&horizontalSprayCan, &verticalSprayCan}) {
    can->renderer->SetSprite(entry ? entry->GetPainterSprayColorFrame(0) : Sprite());
    can->trailVfx->SetColors({color.WithAlpha(0.55f)});
    can->jetVfx->SetColors({light});
  }
}

void SprayCansEffectorView::Update() {
  for (Can* can : {&horizontalSprayCan, &verticalSprayCan}) {
    // The cans fly legs of different lengths, so each compares its own index and may change frame
    // when the other does not.
    if (can->frameIndex == can->currentFrameIndex) continue;
    can->currentFrameIndex = can->frameIndex;
    if (_tileBundleData)
      can->renderer->SetSprite(_tileBundleData->GetPainterSprayColorFrame(can->frameIndex));
  }
}

// Returns the state's length so that the caller can wait for it to end.
float SprayCansEffectorView::Play(Can& can, const char* state) {
  can.animator->Play(state);
  return can.animator->Length(state);
}

void SprayCansEffectorView::RunSequence(Cell start, EffectorActions actions) {
  Sequence(start, std::move(actions));
}

Task<> SprayCansEffectorView::Sequence(Cell start, EffectorActions actions) {
  // The row's runs are registered before the column's.
  const PainterLine row = Sweeps().AppendHorizontalLineByFloodingGroup(start);
  // Both lines are registered before onStart and before either can moves, so no cell is reported
  // until the row and the column are known.
  const PainterLine column = Sweeps().AppendVerticalLineByFloodingGroup(start);
  Call(actions.onStart);
  InputHolds::Hold hold = Sweeps().HoldInput();
  Sweeps().Sounds().PlayLooped(kSprayMoveSound);
  // Both tasks are created before the first wait, which lets the cans run side by side. Awaiting
  // the first task before creating the second would make them sweep one after the other.
  Task<> horizontal =
      RunCan(horizontalSprayCan, HorizontalCanLegs(start, row, horizontalFlightBoundary),
             kHorizontalIntro, kHorizontalOutro, actions.onTileEnter);
  Task<> vertical = RunCan(verticalSprayCan, VerticalCanLegs(start, column, verticalFlightBoundary),
                           kVerticalIntro, kVerticalOutro, actions.onTileEnter);
  // The order of these two waits does not matter: the code goes on when the slower can is done. If
  // the row takes 2 seconds and the column 3, the sound stops after 3.
  co_await horizontal;
  co_await vertical;
  Sweeps().Sounds().StopLoopedSound();
  hold.Release();
  Call(actions.onFinish);
}

// The legs are taken by value because the loop below refers to them across its waits, long after
// the caller's temporary list is gone.
Task<> SprayCansEffectorView::RunCan(Can& can, std::vector<SweepLeg> legs, const char* intro,
                                     const char* outro, std::function<void(Cell)> onTileEnter) {
  co_await WaitSeconds(Play(can, intro));
  can.trailVfx->Play();
  can.jetVfx->Play();
  for (const SweepLeg& leg : legs) {
    co_await Fly({.mover = can.container.Get(),
                  .animator = can.animator.Get(),
                  .leg = leg,
                  .speed = flightSpeed,
                  .ease = flightEaseType},
                 onTileEnter);
  }
  // The emitters stop before the outro, so no new paint comes from a can that is shrinking away.
  can.jetVfx->Stop();
  can.trailVfx->Stop();
  co_await WaitSeconds(Play(can, outro));
}

void BucketEffectorView::Build() {
  bucketContainer = kit::Group(*this, {.name = "bucketContainer"});
  bucketRenderer =
      kit::Picture(*bucketContainer, Sprite(), {.width = kBucketWidth * TileSize().x, .scale = 0});
  _spill = bucketContainer->Add<ParticleEmitter>(Spill(TileSize()));
  Animator& animator = MakeAnimator();
  Image& bucket = *bucketRenderer;
  animator.Define(kIntro, Clip(kIntroSeconds).Scale(bucket, kit::PopKeys(0, kIntroSeconds)));
  // The bucket tips back to -40 by 0.2 seconds, then swings over to 150 by 0.5. The paint bursts
  // out at 0.3, while it is still swinging.
  animator.Define(kSpill, Clip(kSpillSeconds)
                              .Rotation(bucket, {{0, 0},
                                                 {0.2f, -40, Ease::OutBack},
                                                 {kSpillSeconds, 150, Ease::InOutQuad}})
                              .At(0.3f, [this] { _spill->Play(); }));
  // Holds the tipped angle at which the spill ended, so the bucket does not snap upright while it
  // shrinks.
  animator.Define(kOutro, Clip(kOutroSeconds)
                              .Scale(bucket, kit::ShrinkKeys(0, kOutroSeconds))
                              .Rotation(bucket, {{0, 150}}));
}

void BucketEffectorView::Setup(const TileBundleData* entry) {
  bucketRenderer->SetSprite(entry ? entry->painterBucket : Sprite());
  _spill->SetColors({entry ? entry->color : kWhite, entry ? entry->lightColor : kWhite});
}

void BucketEffectorView::RunSequence(Cell start, EffectorActions actions) {
  Sequence(start, std::move(actions));
}

Task<> BucketEffectorView::Sequence(Cell start, EffectorActions actions) {
  // Read before onStart, so the list is fixed whatever that callback changes.
  const std::vector<Cell> targets = Sweeps().BucketTargets(start);
  Call(actions.onStart);
  // With nothing to paint there is no animation and no input hold, but onFinish still follows
  // onStart, so a caller that waits for the end is not left hanging.
  if (targets.empty()) {
    Call(actions.onFinish);
    co_return;
  }
  InputHolds::Hold hold = Sweeps().HoldInput();
  co_await WaitSeconds(AnimatorPlay(kIntro));
  co_await WaitSeconds(AnimatorPlay(kSpill));
  // All targets are reported in one go, after the spill has played out and before the outro
  // begins.
  for (const Cell target : targets) {
    if (actions.onTileEnter) actions.onTileEnter(target);
  }
  co_await WaitSeconds(AnimatorPlay(kOutro));
  hold.Release();
  Call(actions.onFinish);
}

}  // namespace mm::flood
