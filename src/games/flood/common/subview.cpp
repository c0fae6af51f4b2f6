/*
 * Keeps the animator that a piece makes for itself and plays its states by name, returning their
 * lengths.
 */
#include "games/flood/common/subview.h"

namespace mm::flood {

float Subview::AnimatorPlay(const std::string& state) {
  if (!_animator) return 0;
  _animator->Play(state);
  return _animator->Length(state);
}

Animator& Subview::MakeAnimator() {
  Animator& animator = Make<Animator>();
  _animator = &animator;
  return animator;
}

}  // namespace mm::flood
