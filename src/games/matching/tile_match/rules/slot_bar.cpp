/*
 * Keeps the bar as three lists of tile ids: slot order, arrival order and the locked tiles. `Add`
 * groups icons, `LockThree` claims a complete three, and `Remove` takes a tile out of all the
 * lists.
 */
#include "games/matching/tile_match/rules/slot_bar.h"

#include <algorithm>

namespace mm::tile_match {
namespace {

constexpr int kMatch = 3;

bool Contains(const std::vector<int>& list, int tile) {
  return std::ranges::find(list, tile) != list.end();
}

void Erase(std::vector<int>& list, int tile) { std::erase(list, tile); }

}  // namespace

bool SlotBar::Holds(int tile) const { return Contains(_tiles, tile); }

int SlotBar::SlotOf(int tile) const {
  const auto at = std::ranges::find(_tiles, tile);
  return at == _tiles.end() ? -1 : static_cast<int>(at - _tiles.begin());
}

bool SlotBar::IsLocked(int tile) const { return Contains(_locked, tile); }

int SlotBar::LastSlotWith(int icon) const {
  for (int slot = size() - 1; slot >= 0; --slot) {
    if (_iconOf(_tiles[slot]) == icon) return slot;
  }
  return -1;
}

bool SlotBar::Add(int tile) {
  if (Holds(tile) || !IsSlotAvailable()) return false;
  // With icons 4, 4, 7, a new 4 finds slot 1 and goes in at slot 2, before the 7. A new 9 finds -1
  // and goes to the end.
  const int last = LastSlotWith(_iconOf(tile));
  if (last == -1 || last == size() - 1) {
    _tiles.push_back(tile);
  } else {
    _tiles.insert(_tiles.begin() + last + 1, tile);
  }
  _arrivals.push_back(tile);
  return true;
}

void SlotBar::Remove(int tile) {
  Erase(_tiles, tile);
  Erase(_arrivals, tile);
  Erase(_locked, tile);
}

// Takes the first three unlocked tiles in slot order. With fewer than three, nothing is locked and
// the result is empty.
std::vector<int> SlotBar::LockThree(int icon) {
  std::vector<int> three;
  for (const int tile : _tiles) {
    if (_iconOf(tile) != icon || IsLocked(tile)) continue;
    three.push_back(tile);
    if (three.size() == kMatch) {
      _locked.insert(_locked.end(), three.begin(), three.end());
      return three;
    }
  }
  return {};
}

std::vector<int> SlotBar::LockedWith(int icon) const {
  std::vector<int> locked;
  for (const int tile : _tiles) {
    if (_iconOf(tile) == icon && IsLocked(tile)) locked.push_back(tile);
  }
  return locked;
}

}  // namespace mm::tile_match
