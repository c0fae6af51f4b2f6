#pragma once

#include <vector>

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// While a chain is drawn, shows the lines that its firecrackers would clear, and those of the
// firecrackers that they would set off.
class FirecrackerPreviews : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // Does nothing for a dot that is no firecracker.
  void spawnFirecrackerPreview(Dot& dot);
  void despawnAllFirecrackerPreviews();
  void ShowOnly(const Dots& dots);

 private:
  void spawnFirecrackerLine(const Dot& firecracker, Cell step);
  void selectFirecrackerEnd(const Dot& end);

  Dots _previewed;
  std::vector<Ref<Node>> firecrackerLines;
};

}  // namespace mm::connect_dots
