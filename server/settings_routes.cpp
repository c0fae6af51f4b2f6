/*
 * Answers three read-only routes from sections of one settings file, either a whole section or a
 * single scene picked by the last part of the path.
 */
#include "server/settings_routes.h"

#include "server/backend.h"

namespace mm::server {
namespace {

Json Section(const Backend& backend, std::string_view name) {
  return backend.ReadData("data/settings.json")[name];
}

Json SceneMeta(const Backend& backend, const std::string& sceneId) {
  const Json scenes = Section(backend, "user_scenes");
  for (const Json& scene : scenes.Items()) {
    if (scene["scene_id"].AsString() == sceneId) return scene;
  }
  // Reached when no scene has the id, so the caller gets an error and not an empty scene.
  throw HttpError::NotFound();
}

}  // namespace

// The handlers hold a reference to the backend, so it must outlive them.
void AddSettingsRoutes(Backend& backend) {
  // Open to anyone: a first start asks for these before it has its token.
  backend.routes.Get(
      "/experiments", [&backend](const Call&) { return Section(backend, "experiments_settings"); },
      Access::Anyone);
  backend.routes.Get(
      "/scenes/sceneMeta", [&backend](const Call&) { return Section(backend, "user_scenes"); },
      Access::Anyone);
  backend.routes.Get(
      "/scenes/sceneMeta/*",
      [&backend](const Call& call) { return SceneMeta(backend, call.parameter); }, Access::Anyone);
}

}  // namespace mm::server
