#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "games/flood/board/sorting_order.h"

namespace mm::flood {

// A feature's piece on the board: it draws as one unit at its place in the board's bands, and
// plays named states whose lengths are the waits of the effects that play them.
class Subview : public Node {
 public:
  void SetSorting(SortingLayer layer, int order) { SortingOrder::Apply(*this, layer, order); }
  // Plays the state from its start and gives its length in seconds; 0 without an animator.
  float AnimatorPlay(const std::string& state);
  Animator* GetAnimator() const { return _animator.Get(); }

 protected:
  // The states of the piece; made by `Build` of the kinds that animate.
  Animator& MakeAnimator();

 private:
  Ref<Animator> _animator;
};

// Makes a piece under a feature's view at a cell's place and scale on the board.
template <class T, class... Args>
T& CreatePiece(Node& parent, Vec2 localPosition, Vec2 localScale, Args&&... args) {
  T& piece = parent.Add<T>(std::forward<Args>(args)...);
  piece.SetPosition(localPosition);
  piece.SetScale(localScale);
  return piece;
}

}  // namespace mm::flood
