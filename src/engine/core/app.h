#pragma once

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/frame_budget.h"
#include "engine/core/object.h"
#include "engine/scene/node.h"

namespace mm {

class BlockRelease;
class Fonts;
class GlyphLibrary;
class WorkerPool;
class ObjectRegistry;
class Renderer;
class SceneList;
class Scheduler;
class TweenRunner;

// One running app: it owns the scenes, the services and every singleton, and steps them.
class App {
 public:
  App(Platform& platform, SceneList scenes, Vec2i windowSize);
  ~App();

  // Runs one frame: scene requests, network answers, starts, updates, waits, tweens, late
  // updates, end-of-frame waits, destruction, and the commit of the preferences.
  void Step(float seconds);
  void EnterBackground();
  void EnterForeground(double secondsAway);
  bool IsInBackground() const { return _inBackground; }

  void Quit(int exitCode = 0);
  bool IsQuitting() const { return _quitting; }
  int ExitCode() const { return _exitCode; }

  // The root of the scene tree, through which outsiders reach `Get` and `Find`.
  Node& Stage() const { return *_stage; }
  // Makes `Get<Interface>()` answer with `implementation`, which must last as long as the app.
  template <class Interface>
  void Provide(Interface& implementation) {
    _provided[typeid(Interface)] = &implementation;
  }
  // The same, for a plain implementation that the app is to keep.
  template <class Interface>
  void Provide(std::shared_ptr<Interface> implementation) {
    Provide<Interface>(*implementation);
    _kept.push_back(std::move(implementation));
  }

  // Logs a programming error that the app survives, such as a failed task or a missing picture.
  // Tests fail on any.
  void ReportFault(const std::string& message);
  void ReportFault(std::exception_ptr error);
  const std::vector<std::string>& Faults() const { return _faults; }
  // Runs `action`, turning an exception into a fault.
  template <class Action>
  void Guarded(Action&& action) {
    try {
      action();
    } catch (...) {
      ReportFault(std::current_exception());
    }
  }

  Event<const std::string&> FaultReported;

  // The engine's parts. Game code reaches those it needs through `Object`.
  Platform& System() const { return _platform; }
  FrameTime& Time() { return _time; }
  // The clock's time that this frame has to wait for other threads.
  FrameBudget& Budget() { return _budget; }
  ObjectRegistry& Objects() const { return *_objects; }
  Scheduler& Tasks() const { return *_scheduler; }
  TweenRunner& Tweens() const { return *_tweens; }
  SceneManager& Scenes() const { return *_scenes; }
  InputRouter& Input() const { return *_input; }
  AudioMixer& Audio() const { return *_audio; }
  DisplayInfo& Display() const { return *_display; }
  PictureLibrary& Pictures() const { return *_pictures; }
  Fonts& Typefaces() const { return *_fonts; }
  GlyphLibrary& Glyphs() const { return *_glyphs; }
  Renderer& Drawing() const { return *_renderer; }
  // A worker that runs from the app's making, for a job that one frame starts and a later one
  // takes, such as making again what was read ahead: starting a thread of its own for it took a
  // tenth of a millisecond of the frame. Its jobs run one after another.
  WorkerPool& Background() const { return *_background; }
  // Lets go of large blocks, such as downloaded replies, on a thread that runs from the app's
  // making: starting it in the frame that first needed it took some 50 µs of that frame.
  BlockRelease& Releases() const { return *_releases; }
  // Randomness for looks alone, so that effects never change what the game draws from `Rng()`.
  Random& EffectsRng() const { return *_effectsRng; }

 private:
  friend class Object;
  void AdvanceTime(float seconds);
  void FinishFrame();

  Platform& _platform;
  FrameTime _time;
  FrameBudget _budget;
  std::vector<std::string> _faults;
  std::map<std::type_index, void*> _provided;
  std::vector<std::shared_ptr<void>> _kept;
  std::unique_ptr<Random> _effectsRng;
  // Before the stage, whose objects may hold their jobs' results, so that they outlive them.
  std::unique_ptr<WorkerPool> _background;
  std::unique_ptr<BlockRelease> _releases;
  std::unique_ptr<DisplayInfo> _display;
  std::unique_ptr<Fonts> _fonts;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<GlyphLibrary> _glyphs;
  std::unique_ptr<PictureLibrary> _pictures;
  std::unique_ptr<AudioMixer> _audio;
  std::unique_ptr<ObjectRegistry> _objects;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<TweenRunner> _tweens;
  std::unique_ptr<InputRouter> _input;
  std::unique_ptr<SceneManager> _scenes;
  std::unique_ptr<Node> _stage;
  bool _inBackground = false;
  bool _quitting = false;
  bool _reportingFault = false;
  int _exitCode = 0;
};

}  // namespace mm
