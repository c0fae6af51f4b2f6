#include "games/flood/scene/feature_view_controller.h"

#include "games/flood/scene/level_view_controller.h"
#include "games/flood/tutorial/tutorial_feature_view_controller.h"

namespace mm::flood {
namespace {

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

std::vector<FeatureViewController*> FeatureViewControllers::InOrder() const {
  std::vector<FeatureViewController*> controllers;
  for (FeatureViewController* controller :
       {keyAndLock, portal, paintDrop, bonusMoves, painter, tutorial}) {
    if (controller) controllers.push_back(controller);
  }
  return controllers;
}

FeatureViewControllers MakeFeatureViewControllers(LevelViewController& level) {
  FeatureViewControllers controllers;
  // Each feature's controller is made here, as this one is; the rules call them in their slots.
  controllers.tutorial = &level.Add<TutorialFeatureViewController>(level);
  return controllers;
}

}  // namespace mm::flood
