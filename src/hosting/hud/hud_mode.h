#pragma once

namespace mm {

// How the HUD lays out one game's goals. A game's record names its own; most games keep these.
struct HudMode {
  // The goal intro shows the goals even when the level also counts moves.
  bool introShowsGoals = false;
  // Goals beside a moves counter keep the regular tiles, not the moves-style ones.
  bool regularTilesBesideMoves = false;
};

}  // namespace mm
