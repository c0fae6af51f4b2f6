/*
 * Puts the tutorial rules' decisions on the screen. ShowPending makes a blocked overlay, holds
 * input and starts the delay, whose end calls back into the rules, which then call Display.
 * Display fills that overlay and moves it from _pendingOverlay to _activeTutorialOverlay; Close
 * removes it and puts the sorting back. A tap on the overlay also goes through the rules, so that
 * their state and the screen end the step together.
 */
#include "games/flood/tutorial/tutorial_feature_view_controller.h"

#include "engine/core/waits.h"
#include "games/common/tutorial_hand.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/painters/views/painter_feature_view_controller.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene/input_controller.h"
#include "games/flood/scene/level_view_controller.h"
#include "games/flood/tutorial/tutorial_bubble_view.h"
#include "games/flood/views/board_view_controller.h"
#include "games/flood/views/tile_view.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::flood {

TutorialFeatureViewController::TutorialFeatureViewController(LevelViewController& level)
    : _level(level),
      _rules(level.Rules(), *this, [this](Cell position) { QueuePainter(position); }) {}

void TutorialFeatureViewController::Build() { Add<TutorialFeatureView>(); }

void TutorialFeatureViewController::QueuePainter(Cell position) {
  FeatureViewController* painter = _level.FeatureControllers().painter;
  // dynamic_cast gives null for a null pointer too, so a level without painters ignores the
  // position.
  if (auto* painters = dynamic_cast<PainterFeatureViewController*>(painter)) {
    painters->AddNextSpawnPosition(position);
  }
}

void TutorialFeatureViewController::ShowPending(const TutorialModifierPlayerData& step,
                                                std::function<void()> display) {
  auto& overlay = _level.Manager().Add<TutorialBubbleView>();
  overlay.InitiateAsBlocked();
  // The rules call DiscardPending first when a step still waits, so no waiting overlay is
  // overwritten here.
  _pendingOverlay = overlay;
  _pendingHold = _level.Manager().Holds().Take(InputHolds::Reach::Everything);
  _delay = DisplayAfter(step.Delay, std::move(display));
}

// `display` is taken by value, so the coroutine keeps its own copy through the wait.
Task<> TutorialFeatureViewController::DisplayAfter(float delay, std::function<void()> display) {
  co_await WaitSeconds(delay);
  display();
}

void TutorialFeatureViewController::DiscardPending() {
  // A newer step takes the place of one still waiting: its overlay and its hold go with it.
  _delay.Stop();
  if (_pendingOverlay) _pendingOverlay->Destroy();
  _pendingOverlay = {};
  _pendingHold.Release();
}

void TutorialFeatureViewController::Display(const TutorialModifierPlayerData& step,
                                            const std::vector<Cell>& clickablePositions) {
  // From here on the closing area and the rules' clickable positions limit the taps, in place of
  // the hold.
  _pendingHold.Release();
  TutorialBubbleView& overlay = *_pendingOverlay;
  // The reference above keeps the overlay in reach. Clearing the member stops a later
  // DiscardPending from destroying a step that is already on the screen.
  _pendingOverlay = {};
  if (step.ShowBubble) {
    const Vec2 anchor = _level.GetView()->BoardParent().ToGlobal(
        _level.GetTileLocalPosition(Vec2{step.BubblePositionX, step.BubblePositionY}));
    overlay.ConfigureBubble(anchor, step.BubbleText, step.BubbleSize);
  }
  overlay.ShowBubble(step.ShowBubble);
  _level.Manager().Hud().SetGoalTutorialOverlay(step.HighlightGoals);
  overlay.ShowDarkOverlay(step.ShowDarkOverlay);
  if (step.ShowDarkOverlay) SortPositions(clickablePositions, true, step.HighlightPlayersShape);
  // With HideByTap off the closing area no longer catches taps, and the step lasts until a tile
  // joins the shape.
  overlay.SetCloseOnTap(step.HideByTap);
  overlay.OnTutorialClose.Subscribe(*this, [this] { _rules.CloseTutorialOverlay(); });
  if (step.ShowPointer) {
    auto& hand = _level.Manager().Add<TutorialHand>();
    hand.SetSortOrder(game_order::kHand);
    hand.ShowTap(_level.GetView()->BoardParent().ToGlobal(
        _level.GetTileLocalPosition(Vec2{step.PointerPositionX, step.PointerPositionY})));
    _activeTutorialHand = hand;
  }
  _activeTutorialOverlay = overlay;
}

void TutorialFeatureViewController::Close(const TutorialModifierPlayerData& step,
                                          const std::vector<Cell>& clickablePositions) {
  if (_activeTutorialOverlay) _activeTutorialOverlay->Destroy();
  _activeTutorialOverlay = {};
  if (_activeTutorialHand) _activeTutorialHand->Destroy();
  _activeTutorialHand = {};
  // The rules pass the same step and positions that Display got, so what was lifted is what goes
  // back.
  if (step.ShowDarkOverlay) SortPositions(clickablePositions, false, step.HighlightPlayersShape);
  _level.Manager().Hud().SetGoalTutorialOverlay(false);
}

void TutorialFeatureViewController::SortPositions(const std::vector<Cell>& positions, bool lifted,
                                                  bool withShape) {
  const SortingLayer layer =
      lifted ? SortingOrder::FrontSortingLayerName : SortingOrder::DefaultSortingLayerName;
  const int order = lifted ? SortingOrder::FrontSortingOrder : SortingOrder::DefaultSortingOrder;
  for (const Cell position : positions) {
    // A position without a tile is skipped.
    if (TileView* tile = _level.GetTile(position)) tile->SetSorting(order, layer, true);
  }
  const FeatureViewControllers& features = _level.FeatureControllers();
  for (FeatureViewController* feature : {features.keyAndLock, features.portal, features.paintDrop,
                                         features.bonusMoves, features.painter}) {
    // A feature's controller may be null; the others get the positions, to sort just their views
    // on those cells.
    if (feature) feature->SetSorting(layer, order, &positions);
  }
  // The shape's layers take one order together, so the shape is lifted whole, whatever the
  // positions are.
  if (withShape) _level.Board().SetSorting(layer, order);
}

}  // namespace mm::flood
