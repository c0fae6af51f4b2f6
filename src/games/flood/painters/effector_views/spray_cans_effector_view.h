#pragma once

#include "games/flood/painters/effector_views/effector_view.h"

namespace mm {
class Image;
class ParticleEmitter;
}  // namespace mm

namespace mm::flood {

// Two spray cans that sweep the painter's row and column at the same time, each with a jet of
// paint and a mist left behind. The row can goes right and then left; the column can up and down.
class SprayCansEffectorView : public EffectorView {
 public:
  static constexpr const char* kLeftFlight = "LeftFlight";
  static constexpr const char* kRightFlight = "RightFlight";
  static constexpr const char* kUpFlight = "UpFlight";
  static constexpr const char* kDownFlight = "DownFlight";
  static constexpr const char* kHorizontalIntro = "HorizontalIntro";
  static constexpr const char* kHorizontalOutro = "HorizontalOutro";
  static constexpr const char* kVerticalIntro = "VerticalIntro";
  static constexpr const char* kVerticalOutro = "VerticalOutro";

  SprayCansEffectorView(PainterSweeps& sweeps, Vec2 tileSize) : EffectorView(sweeps, tileSize) {}

  void Setup(const TileBundleData* entry) override;
  void RunSequence(Cell start, EffectorActions actions) override;

 private:
  // One can and what it plays; each can has its own animator, for both play at once.
  struct Can {
    Ref<Node> container;
    Ref<Image> renderer;
    Ref<ParticleEmitter> trailVfx, jetVfx;
    Ref<Animator> animator;
    int frameIndex = 0;
    int currentFrameIndex = -1;
  };

  void Build() override;
  void Update() override;
  void BuildCan(Can& can, const char* name, float jetDirection);
  void DefineStates(Can& can, const char* intro, const char* outro,
                    std::initializer_list<const char*> flights);
  Task<> Sequence(Cell start, EffectorActions actions);
  Task<> RunCan(Can& can, std::vector<SweepLeg> legs, const char* intro, const char* outro,
                std::function<void(Cell)> onTileEnter);
  static float Play(Can& can, const char* state);

  Can horizontalSprayCan, verticalSprayCan;
  FlightBoundary horizontalFlightBoundary{0.35f, 0.35f};
  FlightBoundary verticalFlightBoundary{0.35f, 0.35f};
  Ease flightEaseType = Ease::InOutSine;
  float flightSpeed = kSweepSpeed;
  const TileBundleData* _tileBundleData = nullptr;
};

// A bucket that tips over and spills its paint on the eight tiles around it, all at once.
class BucketEffectorView : public EffectorView {
 public:
  static constexpr const char* kSpill = "Spill";

  BucketEffectorView(PainterSweeps& sweeps, Vec2 tileSize) : EffectorView(sweeps, tileSize) {}

  void Setup(const TileBundleData* entry) override;
  void RunSequence(Cell start, EffectorActions actions) override;

 private:
  void Build() override;
  Task<> Sequence(Cell start, EffectorActions actions);

  Ref<Node> bucketContainer;
  Ref<Image> bucketRenderer;
  Ref<ParticleEmitter> _spill;
};

}  // namespace mm::flood
