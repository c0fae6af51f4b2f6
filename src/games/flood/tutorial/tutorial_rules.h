#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/flood/rules/level_rules.h"

namespace mm::flood {

// What a tutorial step shows.
class TutorialEffects {
 public:
  virtual ~TutorialEffects() = default;
  // A step starts: its overlay takes taps and shows nothing, and input waits for its delay,
  // after which the view calls `display`.
  virtual void ShowPending(const TutorialModifierPlayerData& step,
                           std::function<void()> display) = 0;
  // A pending step gives way to a newer one: its overlay and its hold go.
  virtual void DiscardPending() = 0;
  // The step's bubble, dimming, lifted tiles and hand, with the positions that take taps.
  virtual void Display(const TutorialModifierPlayerData& step,
                       const std::vector<Cell>& clickablePositions) = 0;
  virtual void Close(const TutorialModifierPlayerData& step,
                     const std::vector<Cell>& clickablePositions) = 0;
};

// The rules of the steps that levels carry on their tiles. A step starts when its tile is in the
// shape: at the level's start for the first such tile, or when the shape takes the tile in. It
// may keep taps to chosen tiles, and it ends when it is tapped away or when a tile joins the shape
// in a later turn. Each step shows once a level.
class TutorialRules : public FloodFeature {
 public:
  // `queuePainter` places the next painters where the step says.
  TutorialRules(LevelRules& rules, TutorialEffects& effects, std::function<void(Cell)> queuePainter)
      : _rules(rules), _effects(effects), _queuePainter(std::move(queuePainter)) {}

  // The intro panel has gone.
  void OnLevelLoaded();
  void OnTileAddedToShape(TilePlayerData& tile) override;
  void AfterTurnProcessing(const TurnOutcome& /*turn*/) override { _ignoreTilesOnThisTurn = false; }
  bool IsTileFreeOfTutorialLock(Cell position) const override;

  // The player tapped the step away.
  void CloseTutorialOverlay();
  bool IsDisplayed() const { return _displayed; }
  bool IsPending() const { return _pending; }

 private:
  void StartStepOf(TilePlayerData& tile);
  void ShowTutorial(const TutorialModifierPlayerData& step);
  void Display(int generation);

  LevelRules& _rules;
  TutorialEffects& _effects;
  std::function<void(Cell)> _queuePainter;
  std::optional<TutorialModifierPlayerData> _activeTutorialData;
  std::vector<Cell> _clickablePositions;
  bool _ignoreTilesOnThisTurn = true;
  bool _pending = false;
  bool _displayed = false;
  // Which start a display belongs to, so that a discarded step never shows.
  int _generation = 0;
};

}  // namespace mm::flood
