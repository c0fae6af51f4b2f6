#include <utility>

#include "engine/scene/node.h"

namespace mm {

void Node::Place(const Spot& spot) {
  if (!spot.name.empty()) _name = spot.name;
  _anchor = spot.anchor;
  _position = spot.at;
  _pivot = spot.pivot;
  _scale = Vec2(spot.scale);
  _rotation = spot.rotation;
  _alpha = spot.alpha;
  SetSize({spot.width > 0 ? spot.width : _size.x, spot.height > 0 ? spot.height : _size.y});
  // A layout puts its item back in line, even when the size is the same.
  SizeChanged();
  if (!spot.active) SetActive(false);
}

Vec2 Node::Position() const {
  if (_parent) _parent->SettleLayout();
  return _position;
}

void Node::SetUnitScale(float scale) {
  _unitScale = scale;
  SetScale(scale);
}

Vec2 Node::Size() const { return ResolveSize(RequestedSize()); }

Vec2 Node::RequestedSize() const {
  if (!_parent || (!_stretchX && !_stretchY)) return _size;
  // A layout's own size may follow from this node's, so only what it was given counts.
  return RequestedSizeWithin(_parent->_arrangesChildren ? _parent->RequestedSize()
                                                        : _parent->Size());
}

Vec2 Node::RequestedSizeWithin(Vec2 parentSize) const {
  Vec2 size = _size;
  if (_stretchX) size.x = std::max(parentSize.x - _stretchX->before - _stretchX->after, 0.f);
  if (_stretchY) size.y = std::max(parentSize.y - _stretchY->before - _stretchY->after, 0.f);
  return size;
}

Rect Node::LocalRectWithin(const Rect& parentRect) const {
  const Vec2 size = ResolveSize(RequestedSizeWithin(parentRect.Size()));
  return {-_pivot * size, (1.f - _pivot) * size};
}

void Node::SetSize(Vec2 size) {
  if (std::exchange(_size, size) == size) return;
  SizeChanged();
  // What is stretched over this node changes size with it. Only stretched nodes are listed, so that
  // a node with none costs no allocation.
  std::vector<Node*> open;
  const auto listStretched = [&open](const Node& node) {
    for (Node* child : node._children) {
      if (child->_stretchX || child->_stretchY) open.push_back(child);
    }
  };
  for (listStretched(*this); !open.empty();) {
    Node* node = open.back();
    open.pop_back();
    node->SizeChanged();
    listStretched(*node);
  }
}

void Node::Stretch(Insets margins) {
  StretchWidth(margins.left, margins.right);
  StretchHeight(margins.top, margins.bottom);
}

void Node::StretchWidth(float left, float right) {
  _stretchX = Span{left, right};
  SizeChanged();
}

void Node::StretchHeight(float top, float bottom) {
  _stretchY = Span{bottom, top};
  SizeChanged();
}

void Node::SizeChanged() {
  _layoutDirty = _arrangesChildren;
  if (_parent && _parent->_arrangesChildren) _parent->SizeChanged();
}

void Node::SettleLayout() const {
  // Arranging late is only a way to save work, and no change that a caller could notice.
  if (std::exchange(_layoutDirty, false)) const_cast<Node*>(this)->Arrange();
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-_pivot * size, (1.f - _pivot) * size};
}

Rect Node::GlobalBounds() const { return GlobalTransform().Bounds(LocalRect()); }

Vec2 Node::AnchorWithin(const Rect& parentRect) const {
  Vec2 point = parentRect.At(_anchor);
  if (_stretchX) {
    point.x =
        Lerp(parentRect.min.x + _stretchX->before, parentRect.max.x - _stretchX->after, _pivot.x);
  }
  if (_stretchY) {
    point.y =
        Lerp(parentRect.min.y + _stretchY->before, parentRect.max.y - _stretchY->after, _pivot.y);
  }
  return point;
}

Transform Node::TransformWithin(const Rect& parentRect) const {
  const Vec2 right = _rotation == 0 ? Vec2(1, 0) : Direction(_rotation);
  return {right * _scale.x, Vec2(-right.y, right.x) * _scale.y,
          AnchorWithin(parentRect) + _position};
}

Transform Node::GlobalTransform() const {
  if (!_parent) return TransformWithin({});
  _parent->SettleLayout();
  return _parent->GlobalTransform() * TransformWithin(_parent->LocalRect());
}

void Node::SetGlobalPosition(Vec2 position) {
  if (!_parent) return SetPosition(position);
  _parent->SettleLayout();
  _position = _parent->ToLocal(position) - AnchorWithin(_parent->LocalRect());
}

Vec2 Node::GlobalScale() const { return _parent ? _parent->GlobalScale() * _scale : _scale; }

}  // namespace mm
