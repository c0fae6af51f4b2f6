/*
 * Keeps a node's links, its running state and the counts of lifted nodes in step as the tree
 * changes. A node runs when its own active flag is set and its parent runs. `_enabled` separately
 * remembers which of OnEnable and OnDisable came last, so the two can differ until
 * NotifyEnabledState settles them. A move to another parent undoes the old links through
 * Detaching, builds the new ones and refreshes the running state last.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/object_registry.h"
#include "engine/core/type_name.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/display.h"

namespace mm {
namespace {

// Room for the first few children at once, in place of growing one at a time.
constexpr size_t kFirstChildrenRoom = 4;

}  // namespace

void Node::Attached() {
  _parent = static_cast<Node*>(_owner);
  if (_parent->_children.empty()) _parent->_children.reserve(kFirstChildrenRoom);
  _parent->_children.push_back(this);
  _parent->CountLifted(_liftedWithin);
  _running = _activeSelf && _parent->_running;
  SizeChanged();
}

void Node::Created() { NotifyEnabledState(); }

void Node::Destroying() {
  if (std::exchange(_enabled, false)) OnDisable();
}

// The layout above is told while the node is still linked to it. The node keeps its own count, so
// SetParent can add the same number to the new ancestors.
void Node::Detaching() {
  SizeChanged();
  std::erase(_parent->_children, this);
  _parent->CountLifted(-_liftedWithin);
}

// The cycle check counts the node itself, so it cannot become its own parent either. The global
// position is read before any link changes, and RefreshRunning comes last so that its callbacks
// see the finished move.
void Node::SetParent(Node& parent, bool keepGlobalPosition) {
  if (&parent == _parent || !IsAlive()) return;
  if (parent.IsInside(*this)) throw std::logic_error(Name() + " cannot be its own descendant");
  const Vec2 globalPosition = GlobalPosition();
  Detaching();
  parent._owned.push_back(_owner->Release(*this));
  _owner = _parent = &parent;
  parent._children.push_back(this);
  parent.CountLifted(_liftedWithin);
  SizeChanged();
  if (keepGlobalPosition) SetGlobalPosition(globalPosition);
  if (!parent.IsAlive()) Destroy();
  RefreshRunning();
}

int Node::IndexInParent() const {
  return _parent ? std::ranges::find(_parent->_children, this) - _parent->_children.begin() : 0;
}

void Node::SetIndexInParent(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts the siblings without this node: moving A in A, B, C to 1 gives B, A, C, and
  // the 3 from BringToFront is clamped to 2.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
  SizeChanged();
}

void Node::BringToFront() {
  if (_parent) SetIndexInParent(_parent->_children.size());
}

void Node::DestroyChildren() {
  for (Node* child : _children) {
    child->Destroy();
    child->SizeChanged();
  }
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::string Node::Name() const { return _name.empty() ? TypeName(typeid(*this)) : _name; }

bool Node::IsNamed(std::string_view name) const {
  if (!_name.empty()) return _name == name;
  // The mangled name holds the plain one, and is far cheaper to rule out.
  return std::string_view(typeid(*this).name()).find(name) != name.npos && Name() == name;
}

std::vector<Node*> Node::Collect(const std::function<bool(Node&)>& test) {
  std::vector<Node*> found;
  for (std::vector<Node*> open{this}; !open.empty();) {
    Node* node = open.back();
    open.pop_back();
    if (!node->IsAlive()) continue;
    if (test(*node)) found.push_back(node);
    // Pushed in reverse, so that the first child is popped next and its subtree is finished before
    // its sibling's begins.
    open.insert(open.end(), node->_children.rbegin(), node->_children.rend());
  }
  return found;
}

Node* Node::FindByName(std::string_view name) {
  const auto found = Collect([&](Node& node) { return node.IsNamed(name); });
  return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Node::FindAllByTag(std::string_view tag) {
  return Collect([&](Node& node) { return node._tag == tag; });
}

void Node::SetActive(bool active) {
  if (std::exchange(_activeSelf, active) == active) return;
  SizeChanged();
  if (_app) RefreshRunning();
}

void Node::RefreshRunning() {
  // The whole subtree changes first, so that no callback sees half of it switched.
  std::vector<Node*> changed;
  SpreadRunning(changed);
  for (Node* node : changed)
    node->NotifyEnabledState();
}

void Node::SpreadRunning(std::vector<Node*>& changed) {
  const bool running = _activeSelf && (!_parent || _parent->_running);
  // Nothing under a node that does not run is running, so an unchanged node ends the walk: a child
  // with its own flag off keeps its subtree stopped when the parent starts.
  if (running == _running) return;
  changed.push_back(this);
  SetRunning(running);
  if (!running) StopAllRoutines();
  for (Node* child : _children)
    child->SpreadRunning(changed);
}

void Node::NotifyEnabledState() {
  // Compares with the state as it is now, so a node that an earlier callback has switched back
  // gets no call.
  if (!_created || !IsAlive() || std::exchange(_enabled, _running) == _running) return;
  _app->Guarded([&] { _enabled ? OnEnable() : OnDisable(); });
}

bool Node::IsVisible() const {
  constexpr float kFaintest = 0.02f;
  if (!IsAlive() || !_running) return false;
  const Transform transform = GlobalTransform();
  const Rect bounds = transform.Bounds(LocalRect());
  // Multiplied up through the ancestors: two alphas of 0.1 give 0.01, which is too faint, though
  // either alone would pass.
  float alpha = _alpha;
  for (const Node* node = _parent; node; node = node->_parent) {
    alpha *= node->_alpha;
    if (node->_clipRadius && !node->GlobalBounds().Overlaps(bounds)) return false;
  }
  // Shrunk by a hair, so that a page that merely touches the screen's edge does not count.
  return alpha > kFaintest && transform.Determinant() != 0 &&
         Display().CanvasRect().Grown(-1).Overlaps(bounds);
}

void Node::SetSortOrder(int order, SortingLayer layer) {
  // Only the first key counts; replacing it leaves the totals alone, as ClearSortOrder takes off
  // just one.
  if (!_sortKey) CountLifted(1);
  _sortKey = SortKey{layer, order};
}

void Node::ClearSortOrder() {
  if (std::exchange(_sortKey, std::nullopt)) CountLifted(-1);
}

void Node::CountLifted(int change) {
  for (Node* node = this; node; node = node->_parent)
    node->_liftedWithin += change;
}

SortKey Node::EffectiveSortKey() const {
  if (_sortKey) return *_sortKey;
  return _parent ? _parent->EffectiveSortKey() : SortKey{};
}

bool Node::IsTweening() const { return !Application().Tweens().TweensOf(*this).empty(); }

void Node::KillTweens() {
  for (const Tween& tween : Application().Tweens().TweensOf(*this))
    tween.Kill();
}

void Node::CompleteTweens() {
  for (const Tween& tween : Application().Tweens().TweensOf(*this))
    tween.Complete();
}

}  // namespace mm
