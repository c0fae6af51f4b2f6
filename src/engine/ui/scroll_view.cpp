/*
 * Dragging, tweens and coasting all move the content through `MoveContent`, which raises
 * `Scrolled` when the offset changes. During a drag `Update` measures the speed; afterwards it
 * hands that speed to `Coast`, unless a tween is running. `SetOffset` and `ScrollTo` clamp their
 * target, while a drag may pull past an end and `Coast` brings the content back.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace mm {
namespace {

// Rates at which a speed or a distance dies away, per second.
constexpr float kFriction = 2.5f;
constexpr float kSpringBack = 14;
constexpr float kSpeedSmoothing = 20;

constexpr float kRestingSpeed = 8;
constexpr float kOverscrollResistance = 0.35f;
constexpr float kWheelStep = 220;
constexpr float kWheelSeconds = 0.15f;

}  // namespace

ScrollView::ScrollView(ScrollAxis axis) : _axis(axis) {
  SetTouchable(true);
  ClipChildren();
}

void ScrollView::UseAsContent(Node& content) {
  if (_content) _content->Destroy();
  _content = content;
  // With anchor and pivot on the same starting edge, the content's position is the offset itself,
  // or its negative when horizontal.
  const Vec2 start = _axis == ScrollAxis::Vertical ? Anchor::Top : Anchor::Left;
  content.SetAnchor(start);
  content.SetPivot(start);
  SetOffset(0);
}

// The content moves up, or left, as the offset grows.
float ScrollView::Along(Vec2 vector) const {
  return _axis == ScrollAxis::Vertical ? vector.y : -vector.x;
}

float ScrollView::MaxOffset() const {
  if (!_content) return 0;
  const Vec2 excess = _content->Size() - Size();
  return std::max(_axis == ScrollAxis::Vertical ? excess.y : excess.x, 0.f);
}

void ScrollView::MoveContent(float offset) {
  // The position is set even when the offset stays the same: new content needs it when the view
  // was already at 0.
  if (_content) _axis == ScrollAxis::Vertical ? _content->SetY(offset) : _content->SetX(-offset);
  if (std::exchange(_offset, offset) != offset) Scrolled.Raise();
}

void ScrollView::SetOffset(float offset) {
  // A tween left running would move the content away again.
  StopMovement();
  MoveContent(std::clamp(offset, 0.f, MaxOffset()));
}

Tween ScrollView::ScrollTo(float offset, float seconds) {
  StopMovement();
  const float end = std::clamp(offset, 0.f, MaxOffset());
  _scrolling = AnimateValue(_offset, end, seconds, [this](float value) { MoveContent(value); });
  return _scrolling;
}

float ScrollView::OffsetToCenter(const Node& item) const {
  // In a vertical view an item 300 below the middle has y -300, so the offset grows by 300.
  const Vec2 fromCenter = ToLocal(item.GlobalBounds().Center()) - LocalRect().Center();
  return std::clamp(_offset - Along(fromCenter), 0.f, MaxOffset());
}

void ScrollView::StopMovement() {
  _velocity = 0;
  _scrolling.Kill();
}

void ScrollView::Update() {
  const float seconds = Time().unscaledDelta;
  if (seconds <= 0) return;
  if (_dragging) {
    const float speed = (_offset - _previousOffset) / seconds;
    // Blends in the new speed to even out jerky motion: a frame of 1/60 s counts for a third. The
    // cap at 1 keeps a long frame from overshooting the measured speed.
    _velocity = Lerp(_velocity, speed, std::min(seconds * kSpeedSmoothing, 1.f));
  } else if ((_velocity != 0 || _offset != 0) && !_scrolling.IsActive()) {
    Coast(seconds);
  }
  _previousOffset = _offset;
}

void ScrollView::Coast(float seconds) {
  const float nearest = std::clamp(_offset, 0.f, MaxOffset());
  const float overscroll = _offset - nearest;
  // Decay by `exp` comes out the same at any frame rate. Past an end the speed dies at 28 a second
  // instead of 2.5, which leaves the spring to do the work.
  _velocity *= std::exp(-(overscroll == 0 ? kFriction : 2 * kSpringBack) * seconds);
  if (std::abs(_velocity) < kRestingSpeed) _velocity = 0;
  // The distance past the end shrinks by a factor, 100 to about 79 in 1/60 s, and so would never
  // reach 0; under 1 unit it snaps.
  const float left = std::abs(overscroll) < 1 ? 0 : overscroll * std::exp(-kSpringBack * seconds);
  MoveContent(nearest + left + _velocity * seconds);
}

void ScrollView::OnPointerDown(const PointerEvent&) { _velocity = 0; }

bool ScrollView::AcceptsDrag(Vec2 travel) const {
  // Travel equal on both axes counts as horizontal.
  const bool isVertical = std::abs(travel.y) > std::abs(travel.x);
  return _scrollable && isVertical == (_axis == ScrollAxis::Vertical);
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  StopMovement();
  _dragging = true;
  _previousOffset = _offset;
  DragBegan.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_scrollable) return;
  // Subtracting two converted points cancels the view's position but keeps its scale.
  const float step = Along(ToLocal(event.position) - ToLocal(event.position - event.delta));
  // A step that ends outside the range is scaled whole: a pull of 100 moves the content 35.
  const bool beyondEnd = _offset + step < 0 || _offset + step > MaxOffset();
  MoveContent(_offset + step * (beyondEnd ? kOverscrollResistance : 1));
}

void ScrollView::OnDragEnd(const PointerEvent&) {
  _dragging = false;
  DragEnded.Raise();
}

bool ScrollView::OnWheel(Vec2 notches) {
  if (!_scrollable || MaxOffset() == 0) return false;
  // Or the next notch would cut short the glide of the last.
  _scrolling.Complete();
  // A notch of -1 in y adds 220 to the offset. As the last glide was completed first, two quick
  // ones add up to 440.
  ScrollTo(_offset + (notches.x - notches.y) * kWheelStep, kWheelSeconds);
  return true;
}

}  // namespace mm
