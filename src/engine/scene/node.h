#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/object.h"
#include "engine/input/pointer.h"

namespace mm {

class Painter;

enum class SortingLayer { Default, Front };

// A place in the one drawing order. Nodes with equal keys draw in tree order.
struct SortKey {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;

  auto operator<=>(const SortKey&) const = default;
};

// Where and how a node starts out, for `Place` and the kit. Name the fields in this order.
struct Spot {
  std::string name;
  // The point of the parent from which `at` is measured.
  Vec2 anchor = Anchor::Center;
  Vec2 at{0};
  // 0 leaves the side as it is (for pictures and texts: as their content needs).
  float width = 0;
  float height = 0;
  // The node's own point that stands at `at`, and about which it scales and turns.
  Vec2 pivot = Anchor::Center;
  float scale = 1;
  float rotation = 0;
  float alpha = 1;
  bool active = true;
};

// An object of the scene tree: a rectangle with children. The global space is the canvas, whose
// origin is the middle of the screen and whose y points up. Angles are counter-clockwise degrees.
class Node : public Object {
 public:
  // The tree.

  // Makes a child, on top of its siblings.
  template <class T = Node, class... Args>
  T& Add(Args&&... args) {
    static_assert(std::derived_from<T, Node>, "plain objects are made with Make");
    return Spawn<T>(std::forward<Args>(args)...);
  }
  Node* Parent() const { return _parent; }
  // Back to front; it holds destroyed children until the frame ends.
  const std::vector<Node*>& Children() const { return _children; }
  // Hands the node to another parent, in any scene. Its global position is kept by default; its
  // scale and rotation stay relative to the parent.
  void SetParent(Node& parent, bool keepGlobalPosition = true);
  int IndexInParent() const;
  void SetIndexInParent(int index);
  void BringToFront();
  void DestroyChildren();
  bool IsInside(const Node& ancestor) const;

  // Unless set, the name of its class.
  std::string Name() const;
  bool IsNamed(std::string_view name) const;
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }

  // The living nodes of this subtree, itself included, that pass the test, in tree order.
  std::vector<Node*> Collect(const std::function<bool(Node&)>& test);
  Node* FindByName(std::string_view name);
  std::vector<Node*> FindAllByTag(std::string_view tag);
  // Every node of this subtree that is a `T`, which may be an interface.
  template <class T>
  std::vector<T*> FindAll() {
    std::vector<T*> found;
    for (Node* node : Collect([](Node& n) { return dynamic_cast<T*>(&n) != nullptr; })) {
      found.push_back(dynamic_cast<T*>(node));
    }
    return found;
  }
  template <class T>
  T* FindAncestor() const {
    for (Node* node = _parent; node; node = node->_parent) {
      if (auto* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
  }

  // An inactive subtree is not drawn, touched, updated or animated by its animators, and its
  // routines end. Its plain tasks, tweens and subscriptions go on.
  void SetActive(bool active);
  bool IsActiveSelf() const { return _activeSelf; }
  bool IsActiveInHierarchy() const { return _running; }
  // Active, on screen, and neither transparent nor scaled to nothing.
  bool IsVisible() const;

  // Place and size.

  void Place(const Spot& spot);
  // The pivot's offset from the anchor point in the parent.
  Vec2 Position() const;
  void SetPosition(Vec2 position) { _position = position; }
  void SetX(float x) { _position.x = x; }
  void SetY(float y) { _position.y = y; }
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { _scale = scale; }
  void SetScale(float scale) { _scale = Vec2(scale); }
  // A scale that changes the unit of the subtree rather than being a step of an animation, so that
  // pictures in it are rasterised for that scale from the first.
  void SetUnitScale(float scale);
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { _rotation = degrees; }
  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width) { SetSize({width, _size.y}); }
  void SetHeight(float height) { SetSize({_size.x, height}); }
  Vec2 AnchorPoint() const { return _anchor; }
  void SetAnchor(Vec2 anchor) { _anchor = anchor; }
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot) { _pivot = pivot; }
  // Follows the parent's rectangle, less the margins (negative ones reach beyond it).
  void Stretch(Insets margins = {});
  void StretchWidth(float left = 0, float right = 0);
  void StretchHeight(float top = 0, float bottom = 0);
  bool StretchesWidth() const { return _stretchX.has_value(); }
  bool StretchesHeight() const { return _stretchY.has_value(); }

  // The node's rectangle in its own space, whose origin is the pivot.
  Rect LocalRect() const;
  Rect GlobalBounds() const;
  Transform GlobalTransform() const;
  Vec2 GlobalPosition() const { return GlobalTransform().origin; }
  void SetGlobalPosition(Vec2 position);
  Vec2 GlobalScale() const;
  Vec2 ToGlobal(Vec2 local) const { return GlobalTransform().Apply(local); }
  Vec2 ToLocal(Vec2 global) const { return GlobalTransform().Inverse().Apply(global); }

  // Looks.

  // Alpha and tint apply to the whole subtree; the colour only to what the node itself draws.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  Color OwnColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  // Lifts the subtree out of its parent's place in the drawing (and touching) order.
  void SetSortOrder(int order, SortingLayer layer = SortingLayer::Default);
  void ClearSortOrder();
  SortKey EffectiveSortKey() const;
  // Whether some node under this one, not itself, is lifted out of its parent's order.
  bool LiftsAnythingBelow() const { return _liftedWithin > (_sortKey ? 1 : 0); }
  // Cuts the children, and touches on them, to this node's rectangle with rounded corners. A
  // radius of half the side gives a circle.
  void ClipChildren(float cornerRadius = 0) { _clipRadius = cornerRadius; }
  // For the rows of a long list: a child that lies wholly further outside the clip over it than
  // `reach`, and further outside the screen than half of it, is neither drawn nor touched, nor is
  // anything under it. Only for children that draw within `reach` of their rectangles, and lift out
  // of the list's order only what lies within half of it. A reach of 0 is the clip's own length.
  void LeaveOutFarChildren(float reach = 0) {
    _leavesOutFarChildren = true;
    _farChildrenReach = reach;
  }

  bool IsTweening() const;
  void KillTweens();
  void CompleteTweens();

  // Input.

  // Makes the node's rectangle take the pointer, and keep it from whatever lies below.
  void SetTouchable(bool touchable) { _touchable = touchable; }
  bool IsTouchable() const { return _touchable; }
  // Lets the pointer pass through the whole subtree.
  void SetIgnoresInput(bool ignores) { _ignoresInput = ignores; }
  // Widens the touchable rectangle on every side.
  void SetTouchMargin(float margin) { _touchMargin = margin; }
  // What the back key does while this is the topmost visible node that has such an action and no
  // screen-filling touchable node from outside its subtree covers it.
  void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }

  // The words that the node shows, for tools.
  virtual std::string ShownText() const { return {}; }

 protected:
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Draw(Painter& /*painter*/) {}
  // The size for a requested one, in which 0 asks for the content's own.
  virtual Vec2 ResolveSize(Vec2 requested) const { return requested; }
  // Places the children; called when needed on a node that has set `_arrangesChildren`.
  virtual void Arrange() {}
  // Tells a layout above that this node's size has changed.
  void SizeChanged();
  void SettleLayout() const;
  Vec2 RequestedSize() const;

  // The pressed node gets every move and the release, wherever they happen. It gets a cancel in
  // place of the release when a drag takes over, or when it or the window goes away.
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerMove(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerCancel() {}
  // Once a press has travelled far enough, it is offered to the pressed node and then to its
  // ancestors; the first that accepts gets the drag.
  virtual bool AcceptsDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  // Offered likewise; returns whether the node took it.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }

  bool _arrangesChildren = false;
  mutable bool _layoutDirty = false;

 private:
  friend class DrawList;
  friend class InputRouter;
  friend class RastersAhead;
  struct Span {
    float before, after;
  };

  void Attached() override;
  void Created() override;
  void Destroying() override;
  bool IsNode() const override { return true; }
  void Detaching() override;
  void RefreshRunning();
  void SpreadRunning(std::vector<Node*>& changed);
  void NotifyEnabledState();
  Rect LocalRectWithin(const Rect& parentRect) const;
  Vec2 RequestedSizeWithin(Vec2 parentSize) const;
  Vec2 AnchorWithin(const Rect& parentRect) const;
  Transform TransformWithin(const Rect& parentRect) const;
  void CountLifted(int change);

  Node* _parent = nullptr;
  std::vector<Node*> _children;
  Vec2 _position{0}, _scale{1}, _size{0};
  Vec2 _anchor = Anchor::Center, _pivot = Anchor::Center;
  float _unitScale = 1, _rotation = 0, _alpha = 1, _touchMargin = 0;
  Color _tint, _color;
  std::optional<Span> _stretchX, _stretchY;
  std::optional<SortKey> _sortKey;
  // The nodes of this subtree, itself included, that have a sort key of their own, whatever their
  // state: what the drawing under a page that covers the screen must still look for.
  int _liftedWithin = 0;
  std::optional<float> _clipRadius;
  bool _activeSelf = true, _enabled = false, _touchable = false, _ignoresInput = false;
  bool _leavesOutFarChildren = false;
  float _farChildrenReach = 0;
  std::string _name, _tag;
  std::function<void()> _backAction;
};

// Places a node and hands it back: `auto& deck = Placed(Add<Deck>(), {.at = {0, 300}})`.
template <class T>
T& Placed(T& node, const Spot& spot) {
  node.Place(spot);
  return node;
}

}  // namespace mm
