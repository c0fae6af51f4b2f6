#include "engine/core/object_registry.h"

#include <ranges>
#include <utility>

#include "engine/core/app.h"
#include "engine/core/scheduler.h"

namespace mm {

void ObjectRegistry::Admit(Object& object) {
  object._peers = &_byType[typeid(object)];
  object._placeAmongPeers = object._peers->insert(object._peers->end(), &object);
  ++_buildDepth;
  _app.Guarded([&] { object.Build(); });
  --_buildDepth;
  _built.push_back(object);
  if (_buildDepth == 0) CreateBuilt();
}

void ObjectRegistry::AdmitSingleton(Object& object) {
  // Whoever asks for a singleton uses it at once, even from the middle of a `Build`.
  const int outerDepth = std::exchange(_buildDepth, 0);
  auto outerBuilt = std::exchange(_built, {});
  Admit(object);
  _buildDepth = outerDepth;
  _built = std::move(outerBuilt);
}

void ObjectRegistry::CreateBuilt() {
  for (const Ref<Object>& object : std::exchange(_built, {})) {
    if (!object.IsAlive()) continue;
    _app.Guarded([&] { object->OnCreate(); });
    object->_created = true;
    _app.Guarded([&] { object->Created(); });
    RequestStart(*object);
  }
}

void ObjectRegistry::RequestStart(Object& object) {
  if (!object._started && object._running) _starting.push_back(object);
}

Object* ObjectRegistry::FindNewest(std::type_index type) const {
  const auto peers = _byType.find(type);
  if (peers == _byType.end()) return nullptr;
  for (Object* object : peers->second | std::views::reverse) {
    if (object->IsAlive() || _shuttingDown) return object;
  }
  return nullptr;
}

void ObjectRegistry::RunStarts() {
  while (!_starting.empty()) {
    for (const Ref<Object>& object : std::exchange(_starting, {})) {
      if (!object.IsAlive() || !object->_running || std::exchange(object->_started, true)) continue;
      _updating.push_back(object);
      _afterUpdating.push_back(object);
      _app.Guarded([&] { object->OnStart(); });
    }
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
    anyLeft |= !object || !(object->*wanted);
  }
  if (!anyLeft) return;
  std::erase_if(list,
                [&](const Ref<Object>& entry) { return !entry.IsAlive() || !(*entry.*wanted); });
}

void ObjectRegistry::NotifyPause(Object& root, bool paused) {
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
      if (object) NotifyDestroyed(*object);
    }
    _app.Tasks().DiscardRetired();
    for (const Ref<Object>& object : batch) {
      Object* freed = object.Get();
      if (!freed) continue;
      Forget(*freed);
      freed->Detaching();
      freed->_owner->Release(*freed);
    }
  }
}

void ObjectRegistry::ShutDown(Object& root) {
  _shuttingDown = true;
  root.MarkDestroyed();
  NotifyDestroyed(root);
  _app.Tasks().DiscardRetired();
  Forget(root);
}

void ObjectRegistry::NotifyDestroyed(Object& object) {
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
  if (object._peers) std::exchange(object._peers, nullptr)->erase(object._placeAmongPeers);
  for (const auto& owned : object._owned)
    Forget(*owned);
}

}  // namespace mm
