#pragma once

#include <vector>

#include "games/matching/common/board_space.h"

namespace mm::matching {

// Which pieces of a stacked board lie under others. A piece is covered while some piece on the
// board lies higher and overlaps its outline by more than a touch; pieces taken off the board
// (flying to the bar or the pile, or cleared) cover nothing.
class CoverGraph {
 public:
  // Adds a piece on the board and returns its id, its index in the order of adding.
  int Add(const Placement& placement);
  int size() const { return static_cast<int>(_pieces.size()); }

  const Placement& PlacementOf(int id) const { return _pieces[id].placement; }
  bool OnBoard(int id) const { return _pieces[id].onBoard; }

  // The piece leaves the board, or comes back to it (an undo), or moves (a shuffle).
  void TakeOff(int id) { _pieces[id].onBoard = false; }
  void PutBack(int id) { _pieces[id].onBoard = true; }
  void Move(int id, Vec3 position) { _pieces[id].placement.position = position; }

  // Recounts every cover and returns the pieces on the board whose cover changed since the last
  // update: those newly covered and those newly freed. Until the first update every piece is free.
  std::vector<int> Update();

  // The number of pieces on the board that lay on this one at the last update.
  int CoverCount(int id) const { return _pieces[id].coverCount; }
  bool IsFree(int id) const { return _pieces[id].coverCount == 0; }
  // The pieces on the board that lie on this one, now.
  std::vector<int> CoversOf(int id) const;

 private:
  struct Piece {
    Placement placement;
    bool onBoard = true;
    int coverCount = 0;
  };

  bool Lies(const Piece& upper, const Piece& lower) const;

  std::vector<Piece> _pieces;
};

}  // namespace mm::matching
