#pragma once

#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"

namespace mm {

// Takes every object through its life: creation, start, updates, pauses and destruction.
class ObjectRegistry {
 public:
  explicit ObjectRegistry(App& app) : _app(app) {}

  // Builds an object that has just been given its owner, and creates it when its turn comes.
  void Admit(Object& object);
  void AdmitSingleton(Object& object);
  // Lists an object that has not started yet for the next start round.
  void RequestStart(Object& object);
  void Condemn(Object& object) { _condemned.push_back(object); }
  Object* FindNewest(std::type_index type) const;

  void RunStarts();
  void RunUpdates();
  void RunAfterUpdates();
  void NotifyPause(Object& root, bool paused);
  // Notifies and frees what was destroyed.
  void FreeCondemned();
  // Ends a whole tree at once; its objects can still find one another while they are told.
  void ShutDown(Object& root);

 private:
  void CreateBuilt();
  void RunRound(std::vector<Ref<Object>>& list, void (Object::*step)(), bool Object::* wanted);
  void NotifyDestroyed(Object& object);
  void Forget(Object& object);
  Object::Peers& PeersOf(const std::type_info& type);

  App& _app;
  std::unordered_map<std::type_index, Object::Peers> _byType;
  // The class last admitted: objects come in runs of one class, and hashing a type hashes its name.
  const std::type_info* _lastType = nullptr;
  Object::Peers* _lastPeers = nullptr;
  std::vector<Ref<Object>> _built, _starting, _updating, _afterUpdating, _condemned;
  int _buildDepth = 0;
  bool _shuttingDown = false;
};

}  // namespace mm
