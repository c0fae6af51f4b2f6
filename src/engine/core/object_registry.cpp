/*
 * Takes objects through `Build`, creation, start, updates and freeing. An object waits in `_built`
 * until the outermost `Build` ends, then in `_starting` until its `OnStart`, and stays in the
 * update lists while it overrides those steps; `_condemned` holds those to be freed. The lists for
 * creation, start and freeing are swapped out before they are gone through, so a callback may add
 * to them.
 */
#include "engine/core/object_registry.h"

#include <utility>

#include "engine/core/app.h"
#include "engine/core/scheduler.h"

namespace mm {
namespace {

// Hands the room of a list that has been gone through back to the list, when nothing was added to
// it meanwhile, so that the next round does not grow it again.
void KeepRoom(std::vector<Ref<Object>>& spent, std::vector<Ref<Object>>& list) {
  spent.clear();
  if (list.empty()) list.swap(spent);
}

}  // namespace

void ObjectRegistry::Admit(Object& object) {
  // Looks up the dynamic type, so an object is listed under its exact class and not under a base.
  Object::Peers& peers = PeersOf(typeid(object));
  object._peers = &peers;
  object._olderPeer = std::exchange(peers.newest, &object);
  if (object._olderPeer) object._olderPeer->_newerPeer = &object;
  ++_buildDepth;
  _app.Guarded([&] { object.Build(); });
  --_buildDepth;
  // Parts were added during the `Build` above, so they stand before their owner and are created
  // first.
  _built.push_back(object);
  if (_buildDepth == 0) CreateBuilt();
}

void ObjectRegistry::AdmitSingleton(Object& object) {
  // Whoever asks for a singleton uses it at once, even from the middle of a `Build`.
  const int outerDepth = std::exchange(_buildDepth, 0);
  // With the depth at 0, `Admit` creates the singleton at once; setting the outer list aside keeps
  // it from creating a half-built scene along with it.
  auto outerBuilt = std::exchange(_built, {});
  Admit(object);
  _buildDepth = outerDepth;
  _built = std::move(outerBuilt);
}

void ObjectRegistry::CreateBuilt() {
  std::vector<Ref<Object>> batch = std::exchange(_built, {});
  for (const Ref<Object>& object : batch) {
    if (!object.IsAlive()) continue;
    _app.Guarded([&] { object->OnCreate(); });
    // Until this is set, `SetRunning` requests no start and destruction sends no farewell.
    object->_created = true;
    _app.Guarded([&] { object->Created(); });
    RequestStart(*object);
  }
  KeepRoom(batch, _built);
}

void ObjectRegistry::RequestStart(Object& object) {
  // An object may be listed twice, after repeated `SetRunning(true)`; `RunStarts` lets only the
  // first entry through.
  if (!object._started && object._running) _starting.push_back(object);
}

Object::Peers& ObjectRegistry::PeersOf(const std::type_info& type) {
  // The map's values stay where they are when it grows.
  if (&type != _lastType) {
    // Several objects of one class in a row cost one lookup.
    _lastPeers = &_byType[type];
    _lastType = &type;
  }
  return *_lastPeers;
}

Object* ObjectRegistry::FindNewest(std::type_index type) const {
  const auto peers = _byType.find(type);
  if (peers == _byType.end()) return nullptr;
  for (Object* object = peers->second.newest; object; object = object->_olderPeer) {
    // At shutdown everything is already marked dead, yet farewells may still look up other
    // objects.
    if (object->IsAlive() || _shuttingDown) return object;
  }
  return nullptr;
}

void ObjectRegistry::RunStarts() {
  // Repeats until the list stays empty, so what an `OnStart` makes is started in the same call.
  while (!_starting.empty()) {
    std::vector<Ref<Object>> batch = std::exchange(_starting, {});
    for (const Ref<Object>& object : batch) {
      // The exchange comes last, so an object that is not running keeps `_started` false and can
      // be requested again when it wakes.
      if (!object.IsAlive() || !object->_running || std::exchange(object->_started, true)) continue;
      _updating.push_back(object);
      _afterUpdating.push_back(object);
      _app.Guarded([&] { object->OnStart(); });
    }
    KeepRoom(batch, _starting);
  }
}

void ObjectRegistry::RunUpdates() { RunRound(_updating, &Object::Update, &Object::_updates); }

void ObjectRegistry::RunAfterUpdates() {
  RunRound(_afterUpdating, &Object::AfterUpdate, &Object::_afterUpdates);
}

// An object that does not override the step clears its flag in the first call, and drops out.
void ObjectRegistry::RunRound(std::vector<Ref<Object>>& list, void (Object::*step)(),
                              bool Object::* wanted) {
  bool anyLeft = false;
  for (const Ref<Object>& entry : list) {
    Object* object = entry.IsAlive() ? entry.Get() : nullptr;
    if (object && object->_running) _app.Guarded([&] { (object->*step)(); });
    // Read after the step, which may just have cleared the flag. An object that is not running
    // keeps its flag and its place.
    anyLeft |= !object || !(object->*wanted);
  }
  if (!anyLeft) return;
  std::erase_if(list,
                [&](const Ref<Object>& entry) { return !entry.IsAlive() || !(*entry.*wanted); });
}

void ObjectRegistry::NotifyPause(Object& root, bool paused) {
  // The tree is gathered before the first call, owners ahead of their parts, so objects made
  // during an `OnPause` are not told.
  std::vector<Object*> objects{&root};
  for (size_t i = 0; i < objects.size(); ++i) {
    for (const auto& owned : objects[i]->_owned)
      objects.push_back(owned.get());
  }
  for (Object* object : objects) {
    if (object->IsAlive()) _app.Guarded([&] { object->OnPause(paused); });
  }
}

void ObjectRegistry::FreeCondemned() {
  _app.Tasks().DiscardRetired();
  while (!_condemned.empty()) {
    const std::vector<Ref<Object>> batch = std::exchange(_condemned, {});
    for (const Ref<Object>& object : batch) {
      // The whole batch gets its farewells before any of it is freed, so an `OnDestroy` can still
      // reach the others.
      if (object) NotifyDestroyed(*object);
    }
    _app.Tasks().DiscardRetired();
    for (const Ref<Object>& object : batch) {
      Object* freed = object.Get();
      // An owner freed earlier in the batch took its parts with it, including those condemned on
      // their own.
      if (!freed) continue;
      Forget(*freed);
      freed->Detaching();
      // The returned pointer is dropped at once, which deletes the object and what it owns.
      freed->_owner->Release(*freed);
    }
  }
}

// Follows the steps for a condemned object, but leaves freeing `root` to its holder. The flag goes
// up first, so that `FindNewest` still answers during the farewells.
void ObjectRegistry::ShutDown(Object& root) {
  _shuttingDown = true;
  root.MarkDestroyed();
  NotifyDestroyed(root);
  _app.Tasks().DiscardRetired();
  Forget(root);
}

void ObjectRegistry::NotifyDestroyed(Object& object) {
  // An object under a condemned owner may be reached twice; the flag keeps its farewell to one.
  // One that was never created gets none, but its parts are still visited.
  if (!std::exchange(object._destroyNotified, true) && object._created) {
    _app.Guarded([&] { object.Destroying(); });
    _app.Guarded([&] { object.OnDestroy(); });
  }
  // By index: a farewell may still make something.
  for (size_t i = 0; i < object._owned.size(); ++i)
    NotifyDestroyed(*object._owned[i]);
}

void ObjectRegistry::Forget(Object& object) {
  object._life->exists = false;
  // Taking the pointer out leaves a second call nothing to unlink.
  if (Object::Peers* peers = std::exchange(object._peers, nullptr)) {
    if (object._olderPeer) object._olderPeer->_newerPeer = object._newerPeer;
    if (object._newerPeer)
      object._newerPeer->_olderPeer = object._olderPeer;
    else
      peers->newest = object._olderPeer;
    object._olderPeer = object._newerPeer = nullptr;
  }
  for (const auto& owned : object._owned)
    Forget(*owned);
}

}  // namespace mm
