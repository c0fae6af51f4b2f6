#pragma once

#include "engine/core/object.h"

namespace mm::tile_match {

// The sounds of the board; art/sounds/tile_match.score holds their notes.
class ZedorOraru_SoundManager : public Object {
 public:
  // 0 a regular tile is tapped, 1 a tile lands, 2 a mystery tile is tapped, 3 the bar closes up.
  void PlayGenericSFX(int sfxIndex);
  // 0 one slot is left, 1 a tile under glass is tapped, 2 a revive.
  void PlayUISFX(int sfxIndex);
  // The bar's tiles bump together: one of three at random.
  void PlayBumpSFX();
  // A layer of glass breaks; the index is the layers left, from 0 to 2.
  void PlayGlassSFX(int sfxIndex);
  void PlayMatchSFX();
  void PlayUndoSFX();
};

}  // namespace mm::tile_match
