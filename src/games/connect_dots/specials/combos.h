#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// Where firecrackers come from: long chains, which also earn a word of praise, and wide squares.
class Combos : public Mechanic {
 public:
  static constexpr int kSmallestCombo = 7;

  using Mechanic::Mechanic;

  // A chain of this many different dots is being collected.
  void OnCollected(int comboAmount);
  Task<> waitComboShow(int comboAmount);
  // Turns a random dot into a firecracker.
  Task<> createRocketTile(RocketDirection direction);
  void MakeSquareFirecrackers(const Dots& enclosed);
  // A firecracker has been earned and is not on the board yet.
  bool IsPending() const { return _pending > 0; }

 private:
  void showComboText(int comboAmount);
  void setRocket(Dot& dot, RocketDirection direction);

  int _pending = 0;
};

}  // namespace mm::connect_dots
