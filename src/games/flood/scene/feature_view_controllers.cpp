/*
 * Makes the controllers of the six features as nodes of the level and hands them what they may use
 * of it. Five are bound to one shared context, while the tutorial is given the level itself. The
 * finished set is then read in two ways: as slots of rules for the turn, and as an ordered list
 * for loading and sorting views.
 */
#include "games/flood/scene/feature_view_controller.h"

#include "games/flood/bonus_moves/views/bonus_moves_feature_view_controller.h"
#include "games/flood/keys_and_locks/views/key_and_lock_feature_view_controller.h"
#include "games/flood/paint_drops/views/paint_drop_feature_view_controller.h"
#include "games/flood/painters/views/painter_feature_view_controller.h"
#include "games/flood/portals/views/portal_feature_view_controller.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene/level_view_controller.h"
#include "games/flood/tutorial/tutorial_feature_view_controller.h"
#include "games/flood/views/board_view_controller.h"

namespace mm::flood {
namespace {

// What the features' views reach of the level: its rules and board, the board's parent, the taps,
// the sounds, the newest flood, the game's random numbers and the top bar.
FeatureContext ContextOf(LevelViewController& level) {
  // Reads the level's rules, geometry and view at once, so these must exist before the call. The
  // functions capture the level by reference and look up the board or the input holds when they
  // are called, so they must not outlive the level.
  return {
      .rules = level.Rules(),
      .geometry = level.Geometry(),
      .featureParent = level.GetView()->BoardParent(),
      .holdInput = [&level] { return level.Manager().Holds().Take(InputHolds::Reach::Everything); },
      .sounds = level.Sounds(),
      .appendShapeDataIndex =
          [&level](const std::vector<Cell>& tiles) { level.Board().AppendShapeDataIndex(tiles); },
      .appendShapeDataValue =
          [&level](const std::vector<Cell>& tiles) { level.Board().AppendShapeDataValue(tiles); },
      .random = level.Rng(),
      .hud = &level.Manager().Hud()};
}

// Adds a controller to the level and binds it before anyone else gets hold of it, so that its
// feature is not asked for unbound.
template <class Controller>
Controller& Bound(LevelViewController& level, const FeatureContext& context) {
  Controller& controller = level.Add<Controller>();
  controller.Bind(context);
  return controller;
}

// Keeps an empty slot empty: no controller gives a null feature, not a call through null.
FloodFeature* FeatureOf(FeatureViewController* controller) {
  return controller ? &controller->Feature() : nullptr;
}

}  // namespace

Features FeatureViewControllers::Rules() const {
  return {
      .keyAndLock = FeatureOf(keyAndLock),
      .portal = FeatureOf(portal),
      .paintDrop = FeatureOf(paintDrop),
      .bonusMoves = FeatureOf(bonusMoves),
      .painter = FeatureOf(painter),
      .tutorial = FeatureOf(tutorial),
  };
}

// Leaves out the empty slots, so callers can use the pointers without a check. With only portal
// and tutorial set, the list has two entries, portal first.
std::vector<FeatureViewController*> FeatureViewControllers::InOrder() const {
  std::vector<FeatureViewController*> controllers;
  for (FeatureViewController* controller :
       {keyAndLock, portal, paintDrop, bonusMoves, painter, tutorial}) {
    if (controller) controllers.push_back(controller);
  }
  return controllers;
}

// The context is a local that ends with this function, so a controller must not keep its address
// from Bind.
FeatureViewControllers MakeFeatureViewControllers(LevelViewController& level) {
  const FeatureContext context = ContextOf(level);
  FeatureViewControllers controllers;
  // Each feature's controller is made here; the rules call them in their slots.
  controllers.keyAndLock = &Bound<KeyAndLockFeatureViewController>(level, context);
  controllers.portal = &Bound<PortalFeatureViewController>(level, context);
  controllers.paintDrop = &Bound<PaintDropFeatureViewController>(level, context);
  controllers.bonusMoves = &Bound<BonusMovesFeatureViewController>(level, context);
  controllers.painter = &Bound<PainterFeatureViewController>(level, context);
  controllers.tutorial = &level.Add<TutorialFeatureViewController>(level);
  return controllers;
}

}  // namespace mm::flood
