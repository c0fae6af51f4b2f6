#include "games/connect_dots/views/link_shape_view.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "games/connect_dots/views/tile_art.h"
#include "kit/basics.h"

namespace mm::connect_dots {
namespace {

// The dot's picture is 160 units wide and its body 120 across; the segment ends just inside the
// neighbour's rim.
constexpr float kDotRadius = 58;
constexpr float kSegmentLength = DISTANCE_BW_DOTS - kDotRadius;
constexpr float kSegmentThickness = 76;

// By LinkSide: the segment is drawn left to right, then turned toward its side.
constexpr std::array<float, 4> kSideAngles{180, 0, 90, 270};

std::size_t IndexOf(LinkSide side) { return static_cast<std::size_t>(side); }

}  // namespace

void LinkShapeView::Build() {
  for (const LinkSide side : kLinkSides) {
    Image& segment = kit::Picture(*this, _line,
                                  {.width = kSegmentLength,
                                   .height = kSegmentThickness,
                                   .pivot = Anchor::Left,
                                   .rotation = kSideAngles[IndexOf(side)]});
    segment.SetFit(ImageFit::Stretch);
    segment.SetFillMode(FillMode::LeftToRight);
    segment.SetFill(0);
    segment.SetActive(false);
    _segments[IndexOf(side)] = segment;
  }
  ShowWhileLinked();
}

void LinkShapeView::SetLine(const Sprite& line) {
  for (const Ref<Image>& segment : _segments) {
    segment->SetSprite(line);
  }
}

void LinkShapeView::Hold() {
  for (const LinkSide side : kLinkSides) {
    Pose(_shape, side, 1);
  }
  for (const LinkSide side : kLinkSides) {
    _held[IndexOf(side)] = Reach(side);
  }
}

void LinkShapeView::Pose(ConnectedDirectionEnum shape, LinkSide side, float progress) {
  _shape = shape;
  const float from = _held[IndexOf(side)];
  const float to = HasLink(shape, side) ? 1.f : 0.f;
  Image& segment = *_segments[IndexOf(side)];
  segment.SetFill(from + (to - from) * progress);
  // Most dots hold no links, and a board has many dots.
  segment.SetActive(segment.Fill() > 0);
  ShowWhileLinked();
}

// Left out of every frame while no segment shows.
void LinkShapeView::ShowWhileLinked() {
  SetActive(std::ranges::any_of(_segments,
                                [](const Ref<Image>& segment) { return segment->IsActiveSelf(); }));
}

float LinkShapeView::Reach(LinkSide side) const { return _segments[IndexOf(side)]->Fill(); }

}  // namespace mm::connect_dots
