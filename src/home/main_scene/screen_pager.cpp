#include "home/main_scene/screen_pager.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/rasters_ahead.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kLastPage = kMainTabCount - 1;
// The share of a page that a drag must cover to turn it.
constexpr float kSwipeThreshold = 0.12f;
// How much of a drag past the first or last page is followed.
constexpr float kOverdragFollow = 0.2f;
// The share of the remaining way that is left after one second is e^-kSnapRate.
constexpr float kSnapRate = 14;
constexpr float kSnapped = 0.0005f;

}  // namespace

void ScreenPager::Build() {
  Stretch();
  SetTouchable(true);
  Add<ColorFill>(kit::kNightBottom).Stretch();
  for (Ref<Node>& page : _pages) {
    page = Add();
    page->ClipChildren();
  }
  PlacePages();
}

void ScreenPager::GoToScreen(MainTabs tab) {
  if (std::exchange(_target, tab) != tab) TargetChanged.Raise(tab);
}

// The pages between pass over the whole screen on the way.
void ScreenPager::AskAheadForPictures(MainTabs tab) {
  const int shown = static_cast<int>(std::lround(_position)), target = static_cast<int>(tab);
  const int step = target < shown ? -1 : 1;
  for (int index = shown + step; index != target + step; index += step) {
    Node& page = *_pages[index];
    RastersAhead::Ask(page, {-page.Position().x, 0});
  }
}

void ScreenPager::ToggleInteraction(bool interactable) {
  _isInteractable = interactable;
  if (!interactable) _isDragging = false;
}

void ScreenPager::ToggleTabsShown(bool shown) {
  _areTabsShown = shown;
  if (!shown) _isDragging = false;
}

bool ScreenPager::AcceptsDrag(Vec2 travel) const {
  return _isInteractable && _areTabsShown && std::abs(travel.x) > std::abs(travel.y);
}

void ScreenPager::OnDragBegin(const PointerEvent&) {
  _isDragging = true;
  _dragStartPosition = _position;
}

void ScreenPager::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  const float wanted = _dragStartPosition - (event.position.x - event.pressPosition.x) / Size().x;
  _position = Lerp(std::clamp(wanted, 0.f, kLastPage), wanted, kOverdragFollow);
}

void ScreenPager::OnDragEnd(const PointerEvent&) {
  if (!std::exchange(_isDragging, false)) return;
  const float travel = _position - _dragStartPosition;
  if (std::abs(travel) < kSwipeThreshold) return;
  const int page = static_cast<int>(_target) + (travel > 0 ? 1 : -1);
  GoToScreen(static_cast<MainTabs>(std::clamp(page, 0, kMainTabCount - 1)));
}

void ScreenPager::Update() {
  if (!_isDragging) {
    const float target = static_cast<float>(_target);
    _position = Lerp(target, _position, std::exp(-kSnapRate * Time().delta));
    if (std::abs(_position - target) < kSnapped) _position = target;
  }
  PlacePages();
}

void ScreenPager::PlacePages() {
  const Vec2 size = Display().CanvasSize();
  for (int index = 0; index < kMainTabCount; ++index) {
    const float offset = static_cast<float>(index) - _position;
    _pages[index]->SetSize(size);
    _pages[index]->SetX(offset * size.x);
    // Pages out of sight are not drawn, but stay active so that their timers keep running.
    _pages[index]->SetAlpha(std::abs(offset) < 1 ? 1 : 0);
  }
}

}  // namespace mm
