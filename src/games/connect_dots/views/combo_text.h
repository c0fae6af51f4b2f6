#pragma once

#include "engine/scene/node.h"

namespace mm::connect_dots {

// A word of praise for a long chain. It removes itself.
class ComboText : public Node {
 public:
  static constexpr int kTopIndex = 14;

  explicit ComboText(int index) : _index(index) {}

 private:
  void Build() override;

  int _index;
};

}  // namespace mm::connect_dots
