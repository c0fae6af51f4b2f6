/*
 * Chooses random dots and turns them into multicolour ones for the gift boxes that open. Picks and
 * any shortage build up over the boxes of one step, after ForgetPicks has cleared both;
 * SetRandomMulticolorTiles then turns the picks, and MulticolorLeftOvers makes up for the
 * shortage.
 */
#include "games/connect_dots/specials/multicolor_dots.h"

#include "games/connect_dots/rules/random_cells.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/rainbow_view.h"

namespace mm::connect_dots {
namespace {

constexpr float kLeftOverDelay = 1.5f;

}  // namespace

void MulticolorDots::ForgetPicks() {
  _tilesToChangeToMultiColor.clear();
  _leftOverMultiColorTiles = 0;
}

Dots MulticolorDots::PickRandomTilesForColorful() {
  // Earlier picks are excluded, so each box gets dots of its own. If only one dot is found, 2 is
  // added to the shortage.
  const Dots picks =
      GetRandomTiles(_level.board, _level.rng, MULTICOLOR_TILES_AMOUNT, PickedCells());
  _tilesToChangeToMultiColor.insert(_tilesToChangeToMultiColor.end(), picks.begin(), picks.end());
  _leftOverMultiColorTiles += MULTICOLOR_TILES_AMOUNT - static_cast<int>(picks.size());
  _level.tutorials->OnMulticolorPicked();
  return picks;
}

void MulticolorDots::TurnTileIntoMultiColor(Dot& dot) {
  // A dot can be reached both by its bottle and by SetRandomMulticolorTiles; whichever comes
  // second stops here.
  if (!IsPlainColor(dot.OwnType())) return;
  dot.TurnTileIntoMultiColor();
  _level.view->Effects().Splash(ViewOf(dot).Position(), EnumTileType::Multicolor);
}

void MulticolorDots::SetRandomMulticolorTiles() {
  for (Dot* dot : _tilesToChangeToMultiColor) {
    TurnTileIntoMultiColor(*dot);
  }
}

Task<> MulticolorDots::MulticolorLeftOvers() {
  // Taken and zeroed before the wait, so that a second call cannot make up for the same shortage.
  const int count = std::exchange(_leftOverMultiColorTiles, 0);
  if (count == 0) co_return;

  ++_leftOverRuns;
  co_await WaitSeconds(kLeftOverDelay);
  for (Dot* dot : GetRandomTiles(_level.board, _level.rng, count, {})) {
    TurnTileIntoMultiColor(*dot);
  }
  --_leftOverRuns;
}

void MulticolorDots::SyncMultiColor() {
  for (const Dot* dot : _level.board.AllDots()) {
    if (ViewOf(*dot).MulticolorAppearance) ViewOf(*dot).MulticolorAppearance->Resync();
  }
}

}  // namespace mm::connect_dots
