/*
 * Passes states to an optional animator, and measures a node's depth by climbing to its root.
 */
#include "games/common/view.h"

namespace mm {

void View::SetAnimatorState(int state) {
  if (_animator) _animator->SetInt(kAnimatorState, state);
}

int GetDepth(const Node* node) {
  if (!node) return -1;
  int depth = 0;
  for (const Node* above = node->Parent(); above; above = above->Parent()) {
    ++depth;
  }
  return depth;
}

}  // namespace mm
