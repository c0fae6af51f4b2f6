#pragma once

#include <set>

#include "games/flood/model/tile_player_data.h"

namespace mm::flood {

// What a colour turn did, for the features' after-turn steps.
struct TurnOutcome {
  int colorIndex = -1;
  // How many tiles the flood brought in.
  int added = 0;
  // A tap, not a booster's automatic change.
  bool tapped = false;
  std::set<const TilePlayerData*> joined;
};

// The shape of every feature controller: the rules call these at fixed points of the turn. Each
// returns at once; effects that take time call back into the rules when they end.
class FloodFeature {
 public:
  virtual ~FloodFeature() = default;

  virtual void OnTileAddedToShape(TilePlayerData& /*tile*/) {}
  virtual void AfterTurnProcessing(const TurnOutcome& /*turn*/) {}
  virtual void OnUndo() {}

  // Effects under way whose end may still complete the board, so the loss waits for them.
  virtual int EffectsHoldingLoss() const { return 0; }
  // Moves won but not yet on the counter.
  virtual int PendingMoves() const { return 0; }
  // Whether a tap on the cell may play while a tutorial step restricts taps.
  virtual bool IsTileFreeOfTutorialLock(Cell /*position*/) const { return true; }
};

// The six features, each called in the order its hook names. A missing one does nothing.
struct Features {
  FloodFeature* keyAndLock = nullptr;
  FloodFeature* portal = nullptr;
  FloodFeature* paintDrop = nullptr;
  FloodFeature* bonusMoves = nullptr;
  FloodFeature* painter = nullptr;
  FloodFeature* tutorial = nullptr;
};

}  // namespace mm::flood
