/*
 * Checks the layer numbers of a layout in one pass and words the first fault it meets.
 */
#include "games/matching/common/layered_layout.h"

#include <fmt/format.h>

namespace mm::matching {

std::optional<std::string> LayerOrderFault(const std::vector<LayoutGrid>& grids) {
  int layers = 0;
  for (size_t i = 0; i < grids.size(); ++i) {
    const int layer = grids[i].layer;
    if (layer < 0 || layer > layers) {
      return fmt::format("grid {} lies on layer {} but only {} layers lie below it", i, layer,
                         layers);
    }
    // Layers 0, 0, 1 pass, since a repeat adds no layer; 0, 2 fails at grid 1.
    if (layer == layers) ++layers;
  }
  return std::nullopt;
}

}  // namespace mm::matching
