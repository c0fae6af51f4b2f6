#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

void Tile::Grow(int newNumber) {
  growth += number < newNumber / 2 ? 2 : 1;
  number = newNumber;
}

bool Board::IsOnBoard(Place place) const {
  return place.column >= 0 && place.column < Columns() && place.row >= 0 && place.row < Rows();
}

Tile* Board::TileAt(Place place) {
  if (!IsOnBoard(place)) return nullptr;
  std::optional<Tile>& tile = At(place).tile;
  return tile ? &*tile : nullptr;
}

const Tile* Board::TileAt(Place place) const { return const_cast<Board&>(*this).TileAt(place); }

std::optional<Place> Board::Find(int tileId) const {
  for (const Place place : TilePlaces()) {
    if (TileAt(place)->id == tileId) return place;
  }
  return std::nullopt;
}

std::vector<Place> Board::TilePlaces() const {
  std::vector<Place> places;
  for (int row = 0; row < Rows(); ++row) {
    for (int column = 0; column < Columns(); ++column) {
      if (TileAt({column, row})) places.push_back({column, row});
    }
  }
  return places;
}

std::optional<int> Board::LandingRow(int column) const {
  std::optional<int> candidate;
  bool passedCell = false;
  for (int row = Rows() - 1; row >= 0; --row) {
    const Slot& slot = At({column, row});
    if (slot.tile) break;
    if (!slot.exists && passedCell) break;
    passedCell |= slot.exists;
    candidate = row;
  }
  // A shot that stops below the column's lowest cell finds the column full.
  if (!candidate || !HasCell({column, *candidate})) return std::nullopt;
  return candidate;
}

std::optional<Place> Board::LowestTile(int column) const {
  for (int row = Rows() - 1; row >= 0; --row) {
    if (HasCell({column, row}) && TileAt({column, row})) return Place{column, row};
  }
  return std::nullopt;
}

std::vector<Place> Board::Neighbours(Place place) const {
  std::vector<Place> touching;
  for (const Place step : {Place{0, -1}, Place{0, 1}, Place{-1, 0}, Place{1, 0}}) {
    const Place next{place.column + step.column, place.row + step.row};
    if (HasCell(next) && TileAt(next)) touching.push_back(next);
  }
  return touching;
}

std::vector<Rise> Board::CloseGaps() {
  std::vector<Rise> rises;
  for (int column = 0; column < Columns(); ++column) {
    for (int row = 1; row < Rows(); ++row) {
      if (!TileAt({column, row})) continue;
      std::optional<int> highest;
      for (int above = row - 1; above >= 0 && HasCell({column, above}); --above) {
        if (!TileAt({column, above}))
          highest = above;
        else
          break;
      }
      if (!highest) continue;
      const Place from{column, row};
      const Place to{column, *highest};
      At(to).tile = std::exchange(At(from).tile, std::nullopt);
      rises.push_back({At(to).tile->id, from, to});
    }
  }
  return rises;
}

bool Board::IsLowestRowFull() const {
  for (int row = Rows() - 1; row >= 0; --row) {
    int tiles = 0;
    for (int column = 0; column < Columns(); ++column) {
      tiles += TileAt({column, row}) ? 1 : 0;
    }
    if (tiles > 0) return tiles == Columns();
  }
  return false;
}

}  // namespace mm::merge_shooter
