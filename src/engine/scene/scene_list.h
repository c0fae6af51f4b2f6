#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace mm {

struct SceneEntry {
  // Folders, then the name by which the scene is loaded: "Assets/Games/ConnectDots".
  std::string path;
  SortKey sortKey;
  // Empty for a scene that only keeps its build index.
  std::function<std::unique_ptr<Scene>()> make;

  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

// The scenes of the build; a scene's place in it is its build index.
class SceneList {
 public:
  // Of scenes with the same order, the one loaded last is on top.
  template <class T>
  void Add(std::string path, int sortOrder, SortingLayer layer = SortingLayer::Default) {
    _entries.push_back({std::move(path), {layer, sortOrder}, [] { return std::make_unique<T>(); }});
  }
  void Add(std::string path, SortKey sortKey, std::function<std::unique_ptr<Scene>()> make) {
    _entries.push_back({std::move(path), sortKey, std::move(make)});
  }
  void Reserve(std::string path) { _entries.push_back({.path = std::move(path)}); }
  const std::vector<SceneEntry>& Entries() const { return _entries; }

 private:
  std::vector<SceneEntry> _entries;
};

}  // namespace mm
