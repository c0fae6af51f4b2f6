#pragma once

#include <optional>

#include "engine/core/task.h"
#include "games/common/input_holds.h"
#include "games/common/view_controller.h"
#include "games/flood/scene/feature_view_controller.h"
#include "games/flood/tutorial/tutorial_rules.h"

namespace mm {
class TutorialHand;
}

namespace mm::flood {

class LevelViewController;
class TutorialBubbleView;

// Where the tutorial's overlays and hands are made.
class TutorialFeatureView : public View {};

// Shows the steps that the level's tiles carry: a bubble at a board position, a dark layer with
// the tiles that the step lets the player tap lifted over it, the shape and the goals lifted too
// when the step says so, and a pointing hand.
class TutorialFeatureViewController
    : public ViewController<TutorialFeatureViewController, TutorialFeatureView>,
      public FeatureViewController,
      private TutorialEffects {
 public:
  explicit TutorialFeatureViewController(LevelViewController& level);

  FloodFeature& Feature() override { return _rules; }
  TutorialRules& Rules() { return _rules; }
  // The intro panel has gone: the starting shape's step starts.
  void OnLevelLoaded() override { _rules.OnLevelLoaded(); }
  bool IsShowingStep() const { return _activeTutorialOverlay.IsAlive(); }

 private:
  void Build() override;
  void ShowPending(const TutorialModifierPlayerData& step, std::function<void()> display) override;
  void DiscardPending() override;
  void Display(const TutorialModifierPlayerData& step,
               const std::vector<Cell>& clickablePositions) override;
  void Close(const TutorialModifierPlayerData& step,
             const std::vector<Cell>& clickablePositions) override;
  Task<> DisplayAfter(float delay, std::function<void()> display);
  // Lifts the tiles and the features' views on those cells over the dark, or puts them back.
  void SortPositions(const std::vector<Cell>& positions, bool lifted, bool withShape);
  void QueuePainter(Cell position);

  LevelViewController& _level;
  TutorialRules _rules;
  Ref<TutorialBubbleView> _pendingOverlay;
  Ref<TutorialBubbleView> _activeTutorialOverlay;
  Ref<TutorialHand> _activeTutorialHand;
  InputHolds::Hold _pendingHold;
  Task<> _delay;
};

}  // namespace mm::flood
