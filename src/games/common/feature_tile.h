#pragma once

#include "platform/json.h"

namespace mm {

// A cell of a feature grid that the matching games paint over their boards, and that other games
// read for the marks on their own cells. A level file names it by the symbol that `tiles` gives.
struct ZedorOraru_TileBase {
  // The cell carries a bomb; its counter is the layout's bomb amount for the cell.
  bool hasBomb = false;

  void Fields(JsonFields& f) { f("hasBomb", hasBomb); }
};

}  // namespace mm
