/*
 * Queues requests to load and unload scenes and carries them out later in one batch. Load and
 * Unload only append to the queue; CarryOutRequests empties it and passes each request to LoadNow
 * or UnloadNow. Loaded scenes are handed to the stage, while `_loaded` keeps just a name and a
 * reference for each, which has to be checked for life before use.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/object_registry.h"
#include "engine/draw/renderer.h"

namespace mm {

SceneManager::SceneManager(App& app, SceneList list) : _app(app), _list(std::move(list)) {}

void SceneManager::Load(const std::string& name, Callback<> loaded, LoadMode mode) {
  const auto kind = mode == LoadMode::Single ? Request::Kind::Replace : Request::Kind::Load;
  _requests.push_back({kind, name, std::move(loaded)});
}

void SceneManager::Load(int buildIndex, Callback<> loaded, LoadMode mode) {
  Load(NameAt(buildIndex), std::move(loaded), mode);
}

void SceneManager::Unload(const std::string& name, Callback<> unloaded) {
  _requests.push_back({Request::Kind::Unload, name, std::move(unloaded)});
}

void SceneManager::Unload(int buildIndex, Callback<> unloaded) {
  Unload(NameAt(buildIndex), std::move(unloaded));
}

Ref<Scene> SceneManager::Loaded(const std::string& name) const {
  for (const auto& [loadedName, scene] : _loaded) {
    if (loadedName == name && scene.IsAlive()) return scene;
  }
  return {};
}

bool SceneManager::Exists(const std::string& name) const { return EntryNamed(name) != nullptr; }

Node& SceneManager::Stage() const { return _app.Stage(); }

void SceneManager::CarryOutRequests() {
  if (_requests.empty()) return;
  // The queue is swapped out first, so a request made by a callback here waits for the next call
  // instead of changing the deque under the loop.
  for (const Request& request : std::exchange(_requests, {})) {
    _app.Guarded(
        [&] { request.kind == Request::Kind::Unload ? UnloadNow(request) : LoadNow(request); });
  }
  std::erase_if(_loaded, [](const auto& entry) { return !entry.second; });
}

void SceneManager::LoadNow(const Request& request) {
  const SceneEntry* entry = EntryNamed(request.name);
  // Checked before anything is unloaded, so replacing with an unknown name leaves the present
  // scenes standing. `done` does not run then.
  if (!entry) return _app.ReportFault("Missing scene: " + request.name);
  if (request.kind == Request::Kind::Replace) {
    // A copy, since handlers run during the loop.
    for (const auto& [name, scene] : std::vector(_loaded))
      UnloadNow({Request::Kind::Unload, name});
  }
  std::unique_ptr<Scene> scene = entry->make();
  scene->SetName(request.name);
  scene->SetSortOrder(entry->sortKey.order, entry->sortKey.layer);
  // The reference must be taken before the move below empties `scene`.
  _loaded.emplace_back(request.name, *scene);
  Stage().Adopt(std::move(scene));
  SceneLoaded.Raise(request.name);
  request.done();
}

void SceneManager::UnloadNow(const Request& request) {
  if (const Ref<Scene> scene = Loaded(request.name)) {
    scene->Destroy();
    _app.Objects().FreeCondemned();
    _app.Drawing().ReleaseUnused();
    SceneUnloaded.Raise(request.name);
  }
  request.done();
}

const SceneEntry* SceneManager::EntryNamed(const std::string& name) const {
  const auto entry = std::ranges::find(BuildList(), name, &SceneEntry::Name);
  // A reserved entry has no `make` and counts as missing, though it holds its build index.
  return entry != BuildList().end() && entry->make ? &*entry : nullptr;
}

std::string SceneManager::NameAt(int buildIndex) const {
  const bool listed = buildIndex >= 0 && buildIndex < std::ssize(BuildList());
  // With 3 scenes listed, index 5 becomes "#5", a name that the lookup then treats like any other.
  return listed ? BuildList()[buildIndex].Name() : "#" + std::to_string(buildIndex);
}

}  // namespace mm
