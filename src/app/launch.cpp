#include "app/launch.h"

#include "app/scene_catalog.h"
#include "app/stand_ins/stand_in_sdks.h"
#include "app/wiring/features_at_level_end.h"
#include "core/boot/entry.h"
#include "meta/daily_challenge/views/daily_challenge_level_views.h"

namespace mm {

std::unique_ptr<App> MakeApp(Platform& platform, Vec2i windowSize, GameRecords games) {
  auto app = std::make_unique<App>(platform, AllScenes(games), windowSize);
  ProvideStandInSdks(*app);
  app->Provide<LevelEndListener>(std::make_shared<FeaturesAtLevelEnd>(app->Stage()));
  app->Provide<LevelViews>(std::make_shared<DailyChallengeLevelViews>());
  return app;
}

void Boot(App& app) { app.Stage().Get<Entry>(); }

}  // namespace mm
