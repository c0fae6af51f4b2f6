#include "engine/draw/draw_list.h"

#include <algorithm>
#include <array>

namespace mm {
namespace {

constexpr int kSegmentsPerCorner = 10;
// Of a far-leaving list's window length, how far from its row a lifted part may draw.
constexpr float kLiftedReach = 0.5f;
constexpr size_t kCacheLine = 64;
// How many siblings ahead of the one being visited a node is asked for, and what it points to.
constexpr size_t kSiblingsAskedAhead = 8, kPointeesAskedAhead = 4;
// Of what a kind of node adds to `Node`, the part that sizing and drawing it read first.
constexpr size_t kOwnFieldsAskedFor = 2 * kCacheLine;
constexpr int kCorners = 4;
constexpr int kOutlinePoints = kCorners * (kSegmentsPerCorner + 1);
constexpr std::array<Vec2, kCorners> kCornersInOrder = {Anchor::TopRight, Anchor::TopLeft,
                                                        Anchor::BottomLeft, Anchor::BottomRight};

// The directions of an outline's points from the centres of its corners' arcs: every clip needs
// them in every frame, and they are the same for all.
const std::array<Vec2, kOutlinePoints>& ArcDirections() {
  static const auto directions = [] {
    std::array<Vec2, kOutlinePoints> all;
    for (int corner = 0; corner < kCorners; ++corner) {
      for (int i = 0; i <= kSegmentsPerCorner; ++i) {
        all[corner * (kSegmentsPerCorner + 1) + i] =
            Direction(90.f * corner + 90.f * i / kSegmentsPerCorner);
      }
    }
    return all;
  }();
  return directions;
}

std::vector<Vec2> RoundedOutline(const Rect& rect, float radius) {
  const int segments = radius > 0 ? kSegmentsPerCorner : 0;
  const Rect centers = rect.Grown(-radius);
  std::vector<Vec2> outline;
  outline.reserve(kCorners * (segments + 1));
  for (int corner = 0; corner < kCorners; ++corner) {
    const Vec2 center = centers.At(kCornersInOrder[corner]);
    for (int i = 0; i <= segments; ++i)
      outline.push_back(center + ArcDirections()[corner * (kSegmentsPerCorner + 1) + i] * radius);
  }
  // In a circle the corners' arcs meet, and an edge of next to no length would point anywhere.
  const auto coincide = [&](Vec2 a, Vec2 b) { return glm::distance(a, b) < radius / 100; };
  outline.erase(std::unique(outline.begin(), outline.end(), coincide), outline.end());
  if (coincide(outline.front(), outline.back())) outline.pop_back();
  return outline;
}

}  // namespace

void AskForMemory(const Node& node) {
  const auto* bytes = reinterpret_cast<const char*>(&node);
  for (size_t offset = 0; offset < sizeof(Node) + kOwnFieldsAskedFor; offset += kCacheLine)
    __builtin_prefetch(bytes + offset);
}

bool ClipShape::Contains(Vec2 point) const {
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 edge = corners[(i + 1) % corners.size()] - corners[i];
    const Vec2 toPoint = point - corners[i];
    if (edge.x * toPoint.y - edge.y * toPoint.x < 0) return false;
  }
  return true;
}

void DrawList::Gather(Node& stage, const Node* cover) {
  _items.clear();
  _clips.clear();
  _screen = stage.LocalRect();
  _leftOut = _gatheredCover = false;
  FindCoverPath(stage, cover);
  const DrawItem root{.restingScale = 1, .clip = -1, .takesInput = true};
  Visit(stage, root, _coverPath.empty() ? Place::Elsewhere : Place::OnCoverPath);
  // A cover that is not drawn after all hides nothing.
  if (_leftOut && !_gatheredCover) return Gather(stage);
  if (!std::ranges::is_sorted(_items, {}, &DrawItem::key)) SortByKey();
}

void DrawList::FindCoverPath(Node& stage, const Node* cover) {
  _coverPath.clear();
  if (!cover || !cover->IsActiveInHierarchy()) return;
  for (const Node* node = cover; node; node = node->_parent)
    _coverPath.push_back(node);
  if (_coverPath.back() != &stage) return _coverPath.clear();
  std::ranges::reverse(_coverPath);
  _coverKey = cover->EffectiveSortKey();
}

// Items are large and their keys few, and a subtree shares one key: so each item is counted
// under its key and then moved once, in tree order within a key. The key changes from one item to
// the next hundreds of times in a frame, so the few keys are found where it changes, not sorted.
void DrawList::SortByKey() {
  _keys.clear();
  for (size_t i = 0; i < _items.size(); ++i) {
    if (i > 0 && _items[i].key == _items[i - 1].key) continue;
    const auto place = std::ranges::lower_bound(_keys, _items[i].key);
    if (place == _keys.end() || *place != _items[i].key) _keys.insert(place, _items[i].key);
  }
  _places.assign(_keys.size() + 1, 0);
  _keyOfItem.clear();
  int keyIndex = 0;
  for (size_t i = 0; i < _items.size(); ++i) {
    if (i == 0 || _items[i].key != _items[i - 1].key) {
      keyIndex = std::ranges::lower_bound(_keys, _items[i].key) - _keys.begin();
    }
    _keyOfItem.push_back(keyIndex);
    ++_places[keyIndex + 1];
  }
  for (size_t k = 1; k < _places.size(); ++k)
    _places[k] += _places[k - 1];
  _sorted.resize(_items.size());
  for (size_t i = 0; i < _items.size(); ++i)
    _sorted[_places[_keyOfItem[i]]++] = _items[i];
  std::swap(_items, _sorted);
}

// What lies before the cover in the tree, at or under its key, draws before it: only what is
// lifted over the cover may show, so only the way to what is lifted is walked there.
void DrawList::Visit(Node& node, const DrawItem& parent, Place place) {
  if (!node._activeSelf || !node.IsAlive() || node._scale.x == 0 || node._scale.y == 0) return;
  const SortKey key = node._sortKey.value_or(parent.key);
  const bool isHidden = place == Place::BeforeCover && key <= _coverKey;
  _leftOut |= isHidden;
  if (isHidden && !node.LiftsAnythingBelow()) return;
  node.SettleLayout();
  DrawItem item{
      .node = &node,
      .transform = parent.transform * node.TransformWithin(parent.rect),
      .rect = node.LocalRectWithin(parent.rect),
      .tint = parent.tint * node._tint,
      .key = key,
      .restingScale = parent.restingScale * node._unitScale,
      // What is lifted out of its parent's order leaves its parent's clip too.
      .clip = node._sortKey ? -1 : parent.clip,
      .takesInput = parent.takesInput && !node._ignoresInput,
  };
  item.tint.a *= node._alpha;
  if (DrawsOrTakesNothing(node, item) || IsFarRow(parent, item)) return;
  if (!isHidden) _items.push_back(item);
  _gatheredCover |= place == Place::OnCoverPath && &node == _coverPath.back();
  if (node._clipRadius) {
    item.clip = AddClip(item, *node._clipRadius);
    if (!_clips.back().bounds.Overlaps(_screen.Grown(-1))) return;
  }
  VisitChildren(node, item, place);
}

void DrawList::VisitChildren(Node& node, const DrawItem& item, Place place) {
  const std::vector<Node*>& children = node._children;
  // On the cover's path, the cover's own children draw over it.
  const Node* next = nullptr;
  Place childPlace = place;
  if (place == Place::OnCoverPath) {
    const auto onPath = std::ranges::find(_coverPath, &node);
    next = onPath + 1 < _coverPath.end() ? *(onPath + 1) : nullptr;
    childPlace = next ? Place::BeforeCover : Place::Elsewhere;
  }
  AskForFirst(children);
  for (size_t i = 0; i < children.size(); ++i) {
    AskAhead(children, i);
    if (children[i] != next) {
      Visit(*children[i], item, childPlace);
      continue;
    }
    Visit(*children[i], item, Place::OnCoverPath);
    childPlace = Place::Elsewhere;
  }
}

// Gathering spent most of its time waiting for each node in turn, wherever in the heap it lies:
// a node, then its lifetime and its children. So a node is asked for a few siblings ahead of its
// visit, and what it points to a few after that, once the node has arrived, so that those reads
// overlap. Asking for all of a board's cells at once filled the processor's queue of reads, and
// then the walk waited on the queue instead.
void DrawList::AskForFirst(const std::vector<Node*>& children) {
  for (size_t i = 0; i < std::min(children.size(), kSiblingsAskedAhead); ++i)
    AskForMemory(*children[i]);
  for (size_t i = 0; i < std::min(children.size(), kPointeesAskedAhead); ++i)
    AskForPointees(*children[i]);
}

void DrawList::AskAhead(const std::vector<Node*>& children, size_t visiting) {
  if (visiting + kSiblingsAskedAhead < children.size())
    AskForMemory(*children[visiting + kSiblingsAskedAhead]);
  if (visiting + kPointeesAskedAhead < children.size())
    AskForPointees(*children[visiting + kPointeesAskedAhead]);
}

void DrawList::AskForPointees(const Node& node) {
  __builtin_prefetch(node.Lifetime().get());
  __builtin_prefetch(node._children.data());
}

// Screens keep faded-out glows and marks, each waiting to show: batching skips them, and a
// frame need not gather them either. One that is touched or goes back is still found by input.
bool DrawList::DrawsOrTakesNothing(const Node& node, const DrawItem& item) {
  return item.tint.a < kInvisible && node._children.empty() && !node._touchable &&
         !node._backAction;
}

// Gathering a long list's rows that no scrolling this frame could bring in took most of its time.
// What a row lifts out of the list's order leaves the list's clip too, and may show anywhere on the
// screen: so a row is left out only where it also lies further outside the screen than what it
// lifts may reach.
bool DrawList::IsFarRow(const DrawItem& parent, const DrawItem& item) const {
  if (!parent.node || !parent.node->_leavesOutFarChildren || item.clip < 0) return false;
  const Rect& clip = _clips[item.clip].bounds;
  const Vec2 length = clip.Size();
  const float stated = parent.node->_farChildrenReach;
  const float reach = stated > 0 ? stated : std::max(length.x, length.y);
  const Rect bounds = item.transform.Bounds(item.rect);
  return !clip.Grown(reach).Overlaps(bounds) &&
         !_screen.Grown(reach * kLiftedReach).Overlaps(bounds);
}

int DrawList::AddClip(const DrawItem& item, float cornerRadius) {
  const Vec2 size = item.rect.Size();
  const float radius = std::min({cornerRadius, size.x / 2, size.y / 2});
  ClipShape shape{RoundedOutline(item.rect, radius), item.transform.Bounds(item.rect)};
  for (Vec2& corner : shape.corners)
    corner = item.transform.Apply(corner);
  if (item.transform.Determinant() < 0) std::ranges::reverse(shape.corners);
  // A rounded corner cuts off less than this part of its radius from each side.
  constexpr float kCornerBite = 0.3f;
  if (item.transform.IsUpright())
    shape.inside = item.transform.Bounds(item.rect.Grown(-radius * kCornerBite));
  shape.outer = item.clip;
  _clips.push_back(std::move(shape));
  return _clips.size() - 1;
}

bool DrawList::IsClippedAway(const DrawItem& item, Vec2 point) const {
  for (int clip = item.clip; clip >= 0; clip = _clips[clip].outer) {
    if (!_clips[clip].Contains(point)) return true;
  }
  return false;
}

}  // namespace mm
