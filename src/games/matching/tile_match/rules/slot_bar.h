#pragma once

#include <functional>
#include <vector>

namespace mm::tile_match {

// The bar of slots that taken tiles slide into. Tiles with one icon always stand together: a new
// tile goes right after the last of its icon, and those behind it move one slot to the right.
class SlotBar {
 public:
  using IconOf = std::function<int(int tile)>;

  SlotBar(int slotCount, IconOf iconOf) : _slotCount(slotCount), _iconOf(std::move(iconOf)) {}

  int slotCount() const { return _slotCount; }
  // The tiles in slot order, and in the order they came.
  const std::vector<int>& tiles() const { return _tiles; }
  const std::vector<int>& arrivals() const { return _arrivals; }
  int size() const { return static_cast<int>(_tiles.size()); }
  bool IsSlotAvailable() const { return size() < _slotCount; }
  bool OneSlotLeft() const { return _slotCount == size() + 1; }
  bool Holds(int tile) const;
  int SlotOf(int tile) const;

  // False for a tile already in the bar, or when the bar is full.
  bool Add(int tile);
  void Remove(int tile);

  // The tiles of a completed three, locked together until the last of them lands; they are left
  // out of later searches. Returns the locked tiles, or nothing.
  std::vector<int> LockThree(int icon);
  bool IsLocked(int tile) const;
  // The locked tiles with this icon, in slot order.
  std::vector<int> LockedWith(int icon) const;

 private:
  int LastSlotWith(int icon) const;

  int _slotCount;
  IconOf _iconOf;
  std::vector<int> _tiles;
  std::vector<int> _arrivals;
  std::vector<int> _locked;
};

}  // namespace mm::tile_match
