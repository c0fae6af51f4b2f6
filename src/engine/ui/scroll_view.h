#pragma once

#include "engine/scene/node.h"

namespace mm {

enum class ScrollAxis { Horizontal, Vertical };

// A window on a longer content, with inertia, elastic ends and the mouse wheel. A drag across its
// axis goes on to a scroll view further up.
class ScrollView : public Node {
 public:
  explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical);

  // Makes the content, whose size is what scrolls: `view.SetContent<Column>(options)`.
  template <class T = Node, class... Args>
  T& SetContent(Args&&... args) {
    T& content = Add<T>(std::forward<Args>(args)...);
    UseAsContent(content);
    return content;
  }
  Node& Content() const { return *_content; }
  ScrollAxis Axis() const { return _axis; }

  // How far it is scrolled from the top or the left, from 0 to `MaxOffset`.
  float Offset() const { return _offset; }
  float MaxOffset() const;
  void SetOffset(float offset);
  Tween ScrollTo(float offset, float seconds);
  // The offset that brings a node of the content nearest to the middle.
  float OffsetToCenter(const Node& item) const;
  // Whether the player may scroll.
  void SetScrollable(bool scrollable) { _scrollable = scrollable; }
  bool IsScrollable() const { return _scrollable; }
  bool IsDragging() const { return _dragging; }
  // Of the offset, in units a second.
  float Velocity() const { return _velocity; }
  void StopMovement();

  Event<> Scrolled;
  Event<> DragBegan;
  Event<> DragEnded;

 protected:
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  bool AcceptsDrag(Vec2 travel) const override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  bool OnWheel(Vec2 notches) override;

 private:
  void UseAsContent(Node& content);
  void MoveContent(float offset);
  float Along(Vec2 vector) const;
  void Coast(float seconds);

  ScrollAxis _axis;
  Ref<Node> _content;
  Tween _scrolling;
  float _offset = 0, _previousOffset = 0, _velocity = 0;
  bool _scrollable = true, _dragging = false;
};

}  // namespace mm
