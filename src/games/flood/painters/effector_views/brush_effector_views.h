#pragma once

#include "games/flood/painters/effector_views/effector_view.h"

namespace mm {
class Image;
class Trail;
}  // namespace mm

namespace mm::flood {

// A brush that sweeps one line of the board, leaving a trail of its paint. The column brush goes
// up to the top of its column and down to its foot; the row brush goes left and then right.
class BrushEffectorView : public EffectorView {
 public:
  enum class Line { Column, Row };

  BrushEffectorView(PainterSweeps& sweeps, Vec2 tileSize, Line line)
      : EffectorView(sweeps, tileSize), _line(line) {}

  void Setup(const TileBundleData* entry) override;
  void RunSequence(Cell start, EffectorActions actions) override;

 private:
  void Build() override;
  void Update() override;
  void DefineStates(Animator& animator);
  Task<> Sequence(Cell start, EffectorActions actions);
  std::vector<SweepLeg> Legs(Cell start);

  Line _line;
  Ref<Image> brushRenderer, paintRenderer, tailRenderer;
  Ref<Trail> trailRenderer;
  Ref<Node> brushContainer;
  // Up or left, then down or right.
  Ease firstFlightEaseType = Ease::InOutSine;
  float firstFlightSpeed = kSweepSpeed;
  Ease secondFlightEaseType = Ease::InOutSine;
  float secondFlightSpeed = kSweepSpeed;
  // How far the brush flies past each end of its line, in cells: the upper or left end, and the
  // lower or right one.
  FlightBoundary flightBoundary{0.35f, 0.35f};
  // The paint frame that the flight's state shows.
  int paintFrameIndex = 0;
  int _currentFaintFrameIndex = -1;
  const TileBundleData* _tileBundleData = nullptr;
};

class VerticalBrushEffectorView : public BrushEffectorView {
 public:
  static constexpr const char* kUpFlight = "UpFlight";
  static constexpr const char* kDownFlight = "DownFlight";

  VerticalBrushEffectorView(PainterSweeps& sweeps, Vec2 tileSize)
      : BrushEffectorView(sweeps, tileSize, Line::Column) {}
};

class HorizontalBrushEffectorView : public BrushEffectorView {
 public:
  static constexpr const char* kLeftFlight = "LeftFlight";
  static constexpr const char* kRightFlight = "RightFlight";

  HorizontalBrushEffectorView(PainterSweeps& sweeps, Vec2 tileSize)
      : BrushEffectorView(sweeps, tileSize, Line::Row) {}
};

}  // namespace mm::flood
