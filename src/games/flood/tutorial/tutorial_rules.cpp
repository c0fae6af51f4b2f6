/*
 * Decides when a tutorial step starts, shows and ends, and leaves the drawing to TutorialEffects.
 * A step is pending until the effects call back after its delay, then displayed until
 * CloseTutorialOverlay ends it. While it is displayed, a list of clickable positions that is not
 * empty limits the taps.
 */
#include "games/flood/tutorial/tutorial_rules.h"

#include <algorithm>

namespace mm::flood {

void TutorialRules::OnLevelLoaded() {
  for (TilePlayerData& tile : _rules.PlayerData().Tiles()) {
    if (tile.HasMarkedModifier() && tile.HasTutorialModifier()) {
      StartStepOf(tile);
      break;
    }
  }
  // The flag starts as true, so tiles that join before this point start no step.
  _ignoreTilesOnThisTurn = false;
}

void TutorialRules::OnTileAddedToShape(TilePlayerData& tile) {
  if (_ignoreTilesOnThisTurn) return;
  CloseTutorialOverlay();
  if (!tile.HasTutorialModifier()) return;
  StartStepOf(tile);
  // The turn's other tiles neither close this step nor start another.
  _ignoreTilesOnThisTurn = true;
}

void TutorialRules::StartStepOf(TilePlayerData& tile) {
  // Copied before the modifier goes; removing it is what keeps the step from starting again.
  const TutorialModifierPlayerData step =
      *tile.GetFirstModifierOfType<TutorialModifierPlayerData>();
  tile.RemoveAllModifier<TutorialModifierPlayerData>();
  ShowTutorial(step);
}

void TutorialRules::ShowTutorial(const TutorialModifierPlayerData& step) {
  if (_pending) _effects.DiscardPending();
  _activeTutorialData = step;
  for (const Cell position : step.FirstBoosterPositions) {
    if (_queuePainter) _queuePainter(position);
  }
  _clickablePositions.clear();
  _pending = true;
  const int generation = ++_generation;
  _effects.ShowPending(*_activeTutorialData, [this, generation] { Display(generation); });
}

void TutorialRules::Display(int generation) {
  // If start 2 has replaced start 1, a late call with 1 does nothing.
  if (generation != _generation || !_pending) return;
  _pending = false;
  const TutorialModifierPlayerData& step = *_activeTutorialData;
  _clickablePositions = step.ClickablePositions;
  // Colours are looked up after the delay, by the tiles as they are now.
  for (const std::string& color : step.ClickableColors) {
    for (const TilePlayerData* tile : _rules.PlayerData().GetAllTilesOfColor(color)) {
      _clickablePositions.push_back(tile->Position);
    }
  }
  _displayed = true;
  _effects.Display(step, _clickablePositions);
}

void TutorialRules::CloseTutorialOverlay() {
  if (!_displayed) return;
  _displayed = false;
  _effects.Close(*_activeTutorialData, _clickablePositions);
  // Cleared after Close, which needs the positions; an empty list locks nothing.
  _clickablePositions.clear();
}

bool TutorialRules::IsTileFreeOfTutorialLock(Cell position) const {
  return _clickablePositions.empty() ||
         std::ranges::find(_clickablePositions, position) != _clickablePositions.end();
}

}  // namespace mm::flood
