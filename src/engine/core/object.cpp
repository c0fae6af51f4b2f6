/*
 * Carries an object from adoption by its owner to its release, and gives it tasks, tweens and the
 * app's services. Destruction takes two steps: `Destroy` marks the whole subtree dead and stops
 * its tasks at once, then hands the object to the registry, which later frees it through
 * `Release`. Whatever goes through `Application` needs `Adopt` to have set the app pointer first.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/app.h"
#include "engine/core/object_registry.h"
#include "engine/core/type_name.h"
#include "engine/motion/tween_runner.h"
#include "platform/platform.h"

namespace mm {
namespace {

// Room for the first few owned objects at once, in place of growing one at a time.
constexpr size_t kFirstRoom = 4;

}  // namespace

void ThrowEmptyRef(const char* where) {
  throw std::logic_error(std::string("an empty handle was used: ") + where);
}

const LifePtr& LifetimeOf(const Object& object) { return object.Lifetime(); }

Object::~Object() {
  // The life record is shared and may outlast the object, so its holders learn here that the
  // object is gone.
  _life->alive = _life->exists = false;
  // From the back, so that parts end in the reverse order of their making.
  while (!_owned.empty())
    _owned.pop_back();
}

// The links are set before the object is admitted, because its `Build` may use the app and make
// parts of its own. `alive` is copied from the owner: what is made under a destroyed owner starts
// out dead and never gets its `OnCreate`.
void Object::Adopt(std::unique_ptr<Object> made, bool isSingleton) {
  Object& object = *made;
  object._app = &Application();
  object._owner = this;
  object._running = _running;
  object._life->alive = IsAlive();
  if (_owned.empty()) _owned.reserve(kFirstRoom);
  _owned.push_back(std::move(made));
  object.Attached();
  isSingleton ? _app->Objects().AdmitSingleton(object) : _app->Objects().Admit(object);
}

// `object` must be owned by this one. Ownership passes to the caller, and dropping the result
// frees the object.
std::unique_ptr<Object> Object::Release(Object& object) {
  const auto place = std::ranges::find(_owned, &object, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> released = std::move(*place);
  _owned.erase(place);
  return released;
}

void Object::Destroy() {
  // Also stops here when an owner was destroyed before, since that marked this object dead too.
  if (!IsAlive()) return;
  MarkDestroyed();
  Application().Objects().Condemn(*this);
}

// Reaches everything owned before any of it is freed, so no part runs on while its owner waits for
// the end of the frame.
void Object::MarkDestroyed() {
  _life->alive = false;
  for (const auto& entry : _tasks) {
    if (const auto task = entry.lock()) task->Stop();
  }
  for (const auto& owned : _owned)
    owned->MarkDestroyed();
}

// Plain objects rest and wake with the node that owns them.
void Object::SetRunning(bool running) {
  _running = running;
  // An object that is not created yet needs no request here: `CreateBuilt` makes it after
  // `OnCreate`.
  if (_created) _app->Objects().RequestStart(*this);
  for (const auto& owned : _owned) {
    if (!owned->IsNode()) owned->SetRunning(running);
  }
}

void Object::DestroyAfter(float seconds) {
  After(seconds, [this] { Destroy(); });
}

Task<> Object::StartRoutine(Task<> task) {
  if (task._state) task._state->isRoutine = true;
  return task;
}

void Object::StopAllRoutines() {
  for (const auto& entry : _tasks) {
    if (const auto task = entry.lock(); task && task->isRoutine) task->Stop();
  }
}

Task<> Object::After(float seconds, std::function<void()> action) {
  co_await WaitSeconds(seconds);
  action();
}

Task<> Object::Every(float firstDelay, float interval, std::function<void()> action) {
  // Counting from the due time keeps the calls from drifting by a part of a frame each.
  for (double due = Time().now + firstDelay;; due = std::max(due + interval, Time().now)) {
    // With an interval of 1, a call due at 5 that ran at 5.02 is followed by one due at 6, after a
    // wait of 0.98. If the clock has reached 7.5 by then, the next is due at 7.5, so missed calls
    // are skipped, not made up in a burst.
    co_await WaitSeconds(static_cast<float>(due - Time().now));
    action();
  }
}

TweenMaker Object::Animate(Node& target) const { return {*this, target}; }

Tween Object::AnimateValue(float from, float to, float seconds,
                           std::function<void(float)> apply) const {
  auto state = Application().Tweens().Start(*this, *this, seconds);
  // Captures by value, because the tween calls this after `AnimateValue` has returned.
  state->apply = [=](float progress) { apply(Lerp(from, to, progress)); };
  return Tween(state);
}

Sequence Object::NewSequence() const {
  auto state = Application().Tweens().Start(*this, *this, 0);
  state->ease = Ease::Linear;
  return Sequence(state);
}

// The pointer comes back untyped and `Get` casts it to the type asked for, so it must have been
// stored as exactly the type it is filed under.
void* Object::FindProvided(std::type_index type) const {
  const auto& provided = Application()._provided;
  const auto entry = provided.find(type);
  return entry == provided.end() ? nullptr : entry->second;
}

Object* Object::FindNewest(std::type_index type) const {
  return Application().Objects().FindNewest(type);
}

// The stage owns the singletons that `Get` makes, so they do not end with whoever asked first.
Object& Object::KeeperOfSingletons() const { return Application().Stage(); }

void Object::ThrowNotProvided(std::type_index type) {
  throw std::logic_error("there is no " + TypeName(type));
}

App& Object::Application() const {
  if (_app) return *_app;
  throw std::logic_error("an object used the app in its constructor, or was not made by an owner");
}

Platform& Object::System() const { return Application().System(); }
Preferences& Object::Prefs() const { return System().prefs; }
WallClock& Object::Clock() const { return System().clock; }
Random& Object::Rng() const { return System().random; }
AssetStore& Object::Assets() const { return System().assets; }
Transport& Object::Http() const { return *System().transport; }
Logger& Object::Console() const { return System().log; }
FrameTime& Object::Time() const { return Application().Time(); }
SceneManager& Object::Scenes() const { return Application().Scenes(); }
InputRouter& Object::Input() const { return Application().Input(); }
AudioMixer& Object::Audio() const { return Application().Audio(); }
PictureLibrary& Object::Pictures() const { return Application().Pictures(); }
DisplayInfo& Object::Display() const { return Application().Display(); }
bool Object::IsDebug() const { return System().options.debug; }

}  // namespace mm
