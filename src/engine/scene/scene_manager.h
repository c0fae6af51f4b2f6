#pragma once

#include <deque>
#include <string>

#include "engine/scene/scene_list.h"

namespace mm {

enum class LoadMode { Additive, Single };

// Loads and unloads scenes. Requests are carried out in order at the start of the next frame.
class SceneManager {
 public:
  SceneManager(App& app, SceneList list);

  // `loaded` runs after the scene's `OnCreate`s and `OnEnable`s, before its `OnStart`s.
  void Load(const std::string& name, Callback<> loaded = {}, LoadMode mode = LoadMode::Additive);
  void Load(int buildIndex, Callback<> loaded = {}, LoadMode mode = LoadMode::Additive);
  // `unloaded` runs once the scene is gone (or was not there), so it needs an owner outside it.
  void Unload(const std::string& name, Callback<> unloaded = {});
  void Unload(int buildIndex, Callback<> unloaded = {});

  bool IsLoaded(const std::string& name) const { return static_cast<bool>(Loaded(name)); }
  bool IsLoaded(int buildIndex) const { return IsLoaded(NameAt(buildIndex)); }
  // The oldest loaded scene of that name.
  Ref<Scene> Loaded(const std::string& name) const;
  // Whether a scene of that name can be loaded.
  bool Exists(const std::string& name) const;
  const std::vector<SceneEntry>& BuildList() const { return _list.Entries(); }

  // The parent of all scenes. A node added or moved to it is kept across loads.
  Node& Stage() const;

  Event<const std::string&> SceneLoaded;
  Event<const std::string&> SceneUnloaded;

 private:
  friend class App;
  struct Request {
    enum class Kind { Load, Replace, Unload } kind;
    std::string name;
    Callback<> done;
  };

  void CarryOutRequests();
  void LoadNow(const Request& request);
  void UnloadNow(const Request& request);
  const SceneEntry* EntryNamed(const std::string& name) const;
  std::string NameAt(int buildIndex) const;

  App& _app;
  SceneList _list;
  std::deque<Request> _requests;
  std::vector<std::pair<std::string, Ref<Scene>>> _loaded;
};

}  // namespace mm
