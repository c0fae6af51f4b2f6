/*
 * Measures the items, then places each by an anchor and an offset from the point of alignment.
 * Both ways of arranging set `_contentSize` before they place anything, since `PlaceItem`
 * subtracts it. `ResolveSize` settles the layout before reading the same field, and adds the
 * padding to fill in a side left at 0.
 */
#include "engine/ui/layout.h"

#include <algorithm>

namespace mm {
namespace {

// Rests on the order of the enum: `Start` is 0, `Center` 0.5 and `End` 1.
float Fraction(Align align) { return static_cast<float>(align) / 2; }

}  // namespace

Layout::Layout(LayoutOptions options) : _options(options) {
  _layoutDirty = _arrangesChildren = true;
}

void Layout::Rebuild() {
  SizeChanged();
  SettleLayout();
}

void Layout::SetArranging(bool arranging) {
  // Settles first, because the next line overwrites the dirty flag.
  SettleLayout();
  _layoutDirty = _arrangesChildren = arranging;
}

void Layout::SetSpacing(float spacing) {
  _options.spacing = spacing;
  SizeChanged();
}

Vec2 Layout::ResolveSize(Vec2 requested) const {
  SettleLayout();
  const Vec2 needed = _contentSize + _options.padding.Total();
  return {requested.x > 0 ? requested.x : needed.x, requested.y > 0 ? requested.y : needed.y};
}

std::vector<Node*> Layout::Items() const {
  std::vector<Node*> items = Children();
  // Items left out here take up neither room nor spacing.
  std::erase_if(items, [](Node* item) { return !item->IsAlive() || !item->IsActiveSelf(); });
  return items;
}

// Anchoring at the point of alignment keeps the items right however the layout is stretched later.
void Layout::PlaceItem(Node& item, Vec2 corner, Vec2 contentAlignment) {
  const Insets& padding = _options.padding;
  // Pivots count y up while corners count it down, hence the 1 - y.
  const Vec2 pivotInItem = item.Size() * Vec2(item.Pivot().x, 1 - item.Pivot().y);
  // In a content 300 wide, centred and without padding, a first item 100 wide with a middle pivot
  // gets 0 + 50 - 150 = -100.
  const Vec2 offset = Vec2(padding.left, padding.top) + corner + pivotInItem -
                      (_contentSize + padding.Total()) * contentAlignment;
  item.SetAnchor({contentAlignment.x, 1 - contentAlignment.y});
  item.SetPosition({item.StretchesWidth() ? 0 : offset.x, item.StretchesHeight() ? 0 : -offset.y});
}

void Layout::ArrangeInLine(int axis) {
  const int across = 1 - axis;
  const std::vector<Node*> items = Items();
  _contentSize = Vec2(0);
  for (Node* item : items) {
    // Spacing goes before each item but the first: three items of 100 with spacing 10 need 320.
    _contentSize[axis] += item->Size()[axis] + (item == items.front() ? 0 : _options.spacing);
    _contentSize[across] = std::max(_contentSize[across], item->Size()[across]);
  }
  Vec2 alignment, corner(0);
  alignment[axis] = Fraction(_options.justify);
  alignment[across] = Fraction(_options.align);
  for (Node* item : items) {
    const Vec2 size = item->Size();
    corner[across] = (_contentSize[across] - size[across]) * alignment[across];
    PlaceItem(*item, corner, alignment);
    corner[axis] += size[axis] + _options.spacing;
  }
}

void GridLayout::Arrange() {
  const std::vector<Node*> items = Items();
  const int count = items.size();
  const Vec2 pitch = _cellSize + _options.spacing;
  // Rounds up: 7 items in 3 columns take 3 rows.
  const int rows = (count + _columns - 1) / _columns;
  // The pitch counts one spacing too many on each axis, so it comes off again. With no items that
  // would leave a negative height, which the maximum stops at 0.
  _contentSize = glm::max(pitch * Vec2(_columns, rows) - _options.spacing, 0.f);
  for (int i = 0; i < count; ++i) {
    const int row = i / _columns;
    // Above 0 only in a last row that is not full. With 7 items in 3 columns that row lacks 2
    // cells, so centring moves its one item 1 cell to the right.
    const int emptyCells = std::max((row + 1) * _columns - count, 0);
    const Vec2 cell(i % _columns + emptyCells * Fraction(_options.align), row);
    const Vec2 corner = cell * pitch + (_cellSize - items[i]->Size()) / 2.f;
    PlaceItem(*items[i], corner, {Fraction(Align::Center), Fraction(_options.justify)});
  }
}

}  // namespace mm
