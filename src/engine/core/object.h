#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/frame_time.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/core/waits.h"
#include "engine/motion/tween.h"

namespace mm {

class App;
class AssetStore;
class AudioMixer;
class DisplayInfo;
class InputRouter;
class Logger;
class Node;
class PictureLibrary;
class Platform;
class Preferences;
class Random;
class SceneManager;
class Transport;
class WallClock;

// The base of everything that waits, subscribes or is pointed at: services and nodes alike.
//
// An object is made by its owner (`Make`, `Node::Add`, `Get`) and ends with it. Its constructor
// only stores arguments: the app can be reached from `Build` and `OnCreate` on.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Makes an object that this one owns.
  template <class T, class... Args>
  T& Make(Args&&... args) {
    static_assert(!std::derived_from<T, Node>, "nodes are made with Add");
    return Spawn<T>(std::forward<Args>(args)...);
  }

  // Stops everything that this object and what it owns run, at once. `OnDestroy` is called and
  // the memory freed at the end of the frame; until then `Ref`s still reach it.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsAlive() const { return _life->alive; }
  const LifePtr& Lifetime() const { return _life; }

  // The app's one `T`: what was provided under that type, else the newest object of exactly that
  // class, else a new one that lives as long as the app.
  template <class T>
  T& Get() const {
    if (void* provided = FindProvided(typeid(T))) return *static_cast<T*>(provided);
    if constexpr (std::derived_from<T, Object> && std::is_default_constructible_v<T>) {
      if (Object* found = FindNewest(typeid(T))) return static_cast<T&>(*found);
      auto made = std::make_unique<T>();
      T& singleton = *made;
      KeeperOfSingletons().Adopt(std::move(made), true);
      return singleton;
    } else if constexpr (std::derived_from<T, Object>) {
      if (Object* found = FindNewest(typeid(T))) return static_cast<T&>(*found);
    }
    ThrowNotProvided(typeid(T));
  }

  // The newest living object of exactly class `T`, active or not; empty when there is none.
  template <class T>
  Ref<T> Find() const {
    return static_cast<T*>(FindNewest(typeid(T)));
  }

  // Marks a task of this object as a routine: it also ends on `StopAllRoutines`, and when its
  // node is deactivated.
  Task<> StartRoutine(Task<> task);
  // Spares plain tasks, tweens and delayed calls.
  void StopAllRoutines();

  // Calls `action` later; `Stop()` on the result cancels it.
  Task<> After(float seconds, std::function<void()> action);
  Task<> Every(float firstDelay, float interval, std::function<void()> action);

  // Tweens of a node, which end with the node or with this object:
  // `Animate(star).MoveTo({0, 200}, 0.4f).SetEase(Ease::OutBack)`.
  TweenMaker Animate(Node& target) const;
  Tween AnimateValue(float from, float to, float seconds, std::function<void(float)> apply) const;
  Sequence NewSequence() const;

  App& Application() const;
  Platform& System() const;
  Preferences& Prefs() const;
  WallClock& Clock() const;
  Random& Rng() const;
  AssetStore& Assets() const;
  Transport& Http() const;
  Logger& Console() const;
  FrameTime& Time() const;
  SceneManager& Scenes() const;
  InputRouter& Input() const;
  AudioMixer& Audio() const;
  PictureLibrary& Pictures() const;
  DisplayInfo& Display() const;
  // Whether the app runs with `--debug`.
  bool IsDebug() const;

 protected:
  // Makes the object's own parts. `OnCreate` follows once the outermost `Build` under way has
  // ended, so that a whole scene exists before any of it is created; parts come before the whole.
  virtual void Build() {}
  virtual void OnCreate() {}
  // Once, on the next frame (for a node: on which it is active), before its first `Update`.
  virtual void OnStart() {}
  // Every frame (for a node: while it is active). Overrides do not call these two.
  virtual void Update() { _updates = false; }
  virtual void AfterUpdate() { _afterUpdates = false; }
  // The app went to the background (true) or came back (false).
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnDestroy() {}

  template <class T, class... Args>
  T& Spawn(Args&&... args) {
    auto made = std::make_unique<T>(std::forward<Args>(args)...);
    T& object = *made;
    Adopt(std::move(made));
    return object;
  }

 private:
  friend class App;
  friend class Node;
  friend class ObjectRegistry;
  friend class SceneManager;
  friend class detail::TaskState;

  void Adopt(std::unique_ptr<Object> made, bool isSingleton = false);
  std::unique_ptr<Object> Release(Object& object);
  void MarkDestroyed();
  void SetRunning(bool running);
  void* FindProvided(std::type_index type) const;
  Object* FindNewest(std::type_index type) const;
  Object& KeeperOfSingletons() const;
  [[noreturn]] static void ThrowNotProvided(std::type_index type);

  // The steps at which a node does more than a plain object.
  virtual bool IsNode() const { return false; }
  virtual void Attached() {}
  virtual void Created() {}
  virtual void Destroying() {}
  virtual void Detaching() {}

  App* _app = nullptr;
  Object* _owner = nullptr;
  LifePtr _life = std::make_shared<Life>();
  std::vector<std::unique_ptr<Object>> _owned;
  std::vector<std::weak_ptr<detail::TaskState>> _tasks;
  // The living objects of one class, linked through the objects themselves from the newest, so
  // that making one allocates nothing for it.
  struct Peers {
    Object* newest = nullptr;
  };
  Peers* _peers = nullptr;
  Object* _olderPeer = nullptr;
  Object* _newerPeer = nullptr;
  bool _running = true;
  bool _created = false;
  bool _started = false;
  bool _destroyNotified = false;
  bool _updates = true;
  bool _afterUpdates = true;
};

}  // namespace mm
