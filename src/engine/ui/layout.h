#pragma once

#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace mm {

struct LayoutOptions {
  float spacing = 0;
  Insets padding;
  // Across the direction of the layout; `Start` is the left or the top.
  Align align = Align::Center;
  // Along it, when the layout is longer than its children need.
  Align justify = Align::Center;
};

// Lines up its active children by their sizes; scale and rotation play no part. It is always up
// to date when asked for a size or a position. A side left at 0 follows the content.
class Layout : public Node {
 public:
  // Puts the children back in their places at once.
  void Rebuild();
  // While off, the children stay wherever they are moved.
  void SetArranging(bool arranging);
  void SetSpacing(float spacing);

 protected:
  explicit Layout(LayoutOptions options);
  Vec2 ResolveSize(Vec2 requested) const override;
  std::vector<Node*> Items() const;
  // `corner` is the offset of the item's top left from the content's, y down.
  void PlaceItem(Node& item, Vec2 corner, Vec2 contentAlignment);
  void ArrangeInLine(int axis);

  LayoutOptions _options;
  Vec2 _contentSize{0};
};

// Left to right.
class Row : public Layout {
 public:
  explicit Row(LayoutOptions options = {}) : Layout(options) {}

 private:
  void Arrange() override { ArrangeInLine(0); }
};

// Top to bottom.
class Column : public Layout {
 public:
  explicit Column(LayoutOptions options = {}) : Layout(options) {}

 private:
  void Arrange() override { ArrangeInLine(1); }
};

// Rows of equal cells from the top left; `align` places a last row that is not full.
class GridLayout : public Layout {
 public:
  GridLayout(int columns, Vec2 cellSize, LayoutOptions options = {})
      : Layout(options), _columns(columns), _cellSize(cellSize) {}

 private:
  void Arrange() override;

  int _columns;
  Vec2 _cellSize;
};

}  // namespace mm
