#pragma once

#include "games/connect_dots/level_master.h"
#include "games/connect_dots/rules/selection.h"

namespace mm::connect_dots {

// Takes dots off the board, counts them, refills it, and ends the move. Chains, boosters, charges
// and pinatas all collect through it.
class MoveResolution : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // Spends a move on the chain that was just released.
  Task<> do_move();
  // Collects cells without spending a move.
  Task<> CollectCells(const Cells& cells);
  // The end of a move: the level is lost, or the player goes on.
  Task<> use_move();
  // Hides a dot that is still showing, with its burst.
  void destroyDot(Dot& dot);
  // Decides a win while dots are being collected. The effects that wait for a whole board go on
  // at once, and the collection pauses before it rebuilds the board.
  Task<> DecideWin();

 private:
  Task<> UpdateRemainingMoves();
  Task<> collect_selected_dots(Selection selection);
  // Returns the gift boxes that the selection has advanced.
  Dots Score(const Selection& selection);
  void UnSelectedTiles();
  Task<> RemoveDots(Selection selection);
  void DestroyDots(const Selection& selection);
  void StartFalling(Refill& refill);
  void Fall(Refill& refill);
  void ReleaseBoard();
  void SyncAnimations();

  Task<> _syncAnimations;
  // From the start of a collection until the board is whole again, pinatas included.
  InputHolds::Hold _falling;
};

}  // namespace mm::connect_dots
