#include "app/launch.h"

#include "app/scene_catalog.h"
#include "app/stand_ins/stand_in_sdks.h"
#include "core/boot/entry.h"

namespace mm {

std::unique_ptr<App> MakeApp(Platform& platform, Vec2i windowSize, GameRecords games) {
  auto app = std::make_unique<App>(platform, AllScenes(games), windowSize);
  ProvideStandInSdks(*app);
  return app;
}

void Boot(App& app) { app.Stage().Get<Entry>(); }

}  // namespace mm
