#pragma once

#include <span>
#include <string_view>

#include "hosting/features/cell.h"
#include "hosting/records/fail_mode.h"

namespace mm::flood {

// What the rules tell the scene around them: the host's moves counter, the end of the level, the
// drawing of the shape and the tiles' looks.
class RulesHost {
 public:
  virtual ~RulesHost() = default;

  // Moves the HUD's counter by `change`. At 0 the counter reports the loss to the rules at once,
  // before the rules lower their own count.
  virtual void UpdateMoves(int change) = 0;
  virtual int MovesShown() const = 0;
  // The level's outcome is decided; the scene reports it after its delay. Until a play-on the level
  // stays ended, and the rules take no more taps and decide no other outcome.
  virtual void OnLevelFinished(bool success, FailMode failMode) = 0;
  virtual bool IsLevelEnded() const = 0;
  virtual void PlaySound(std::string_view /*name*/) {}

  // The board's drawing of the shape.
  virtual void CreatePlayerShapeLayer() {}
  virtual void SetupPlayerShapeLayer(std::span<const Cell> /*shape*/,
                                     std::span<const Cell> /*added*/,
                                     std::span<const Cell> /*removed*/) {}
  virtual void UndoBoardData() {}
  virtual void DetachShapeData(Cell /*position*/) {}

  // A tile took another colour, joined or left the shape.
  virtual void OnTileRecolored(Cell /*position*/) {}
  virtual void OnTileMarked(Cell /*position*/, bool /*marked*/) {}
};

}  // namespace mm::flood
