/*
 * Builds the engine's parts, steps them in a fixed order once a frame, and takes them down again.
 * `Step` moves the clocks first, so that all that runs after it sees the same frame time, and
 * frees condemned objects only at the end. Going to the background and coming back both finish
 * with the same clean-up as a frame. Errors caught on the way become faults, which are kept,
 * logged and raised as an event.
 */
#include "engine/core/app.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_mixer.h"
#include "engine/core/block_release.h"
#include "engine/core/object_registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/worker_pool.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "engine/input/input_router.h"
#include "engine/motion/tween_runner.h"
#include "engine/scene/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_library.h"
#include "platform/heap.h"
#include "platform/platform.h"

namespace mm {
namespace {

// After a hitch the game slows down for a frame rather than jumping.
constexpr float kLongestStep = 1.f / 3;
constexpr uint64_t kEffectsSeed = 1;
constexpr size_t kMostFaultsKept = 100;

}  // namespace

App::App(Platform& platform, SceneList scenes, Vec2i windowSize)
    : _platform(platform),
      _effectsRng(std::make_unique<Random>(kEffectsSeed)),
      _background(std::make_unique<WorkerPool>(1)),
      _releases(std::make_unique<BlockRelease>()),
      _display(std::make_unique<DisplayInfo>()),
      _fonts(std::make_unique<Fonts>()),
      _renderer(std::make_unique<Renderer>(*this)),
      _glyphs(std::make_unique<GlyphLibrary>(
          *_fonts, _budget, RasterCache(RasterFolderIn(platform.options.dataDir)))),
      _pictures(std::make_unique<PictureLibrary>(*this)),
      _audio(std::make_unique<AudioMixer>(*this)),
      _objects(std::make_unique<ObjectRegistry>(*this)),
      _scheduler(std::make_unique<Scheduler>(*this)),
      _tweens(std::make_unique<TweenRunner>(*this)),
      _input(std::make_unique<InputRouter>(*this)),
      _scenes(std::make_unique<SceneManager>(*this, std::move(scenes))),
      _stage(std::make_unique<Node>()) {
  KeepLargeBlocksApart();
  ShareHeapsAmongThreads();
  _stage->_app = this;
  _stage->_created = true;
  _stage->SetName("Stage");
  // Subscribed before `SetWindowSize`, so that a resize raised there already reaches the stage.
  _display->Resized.Subscribe(*_stage, [this] { _stage->SetSize(_display->CanvasSize()); });
  _stage->SetSize(_display->CanvasSize());
  _display->SetWindowSize(windowSize);
}

App::~App() {
  _quitting = true;
  // The objects shut down while the services still stand, and the preferences are committed last,
  // so that what is stored on the way out is kept too.
  _objects->ShutDown(*_stage);
  _stage.reset();
  // A task that is let go of may still report its error, so these go while the log is there.
  _tweens.reset();
  _scheduler.reset();
  _platform.prefs.Commit();
}

void App::Step(float seconds) {
  _budget.Begin();
  AdvanceTime(seconds);
  _scenes->CarryOutRequests();
  // An exception thrown while polling becomes a fault, and the rest of the frame still runs.
  Guarded([&] { _platform.transport->Poll(); });
  _input->DropLostTargets();
  _objects->RunStarts();
  _objects->RunUpdates();
  _scheduler->ResumeDue();
  _tweens->Update();
  _objects->RunAfterUpdates();
  _scheduler->ResumeAtEndOfFrame();
  // Given the full seconds, neither capped nor scaled, unlike the game's own delta.
  _audio->Update(seconds);
  FinishFrame();
}

// A hitch of 0.5 s at a scale of 2 gives an unscaled delta of 1/3 and a delta of 2/3, while
// `realNow` and the platform's clock still move by 0.5.
void App::AdvanceTime(float seconds) {
  ++_time.frame;
  _time.unscaledDelta = std::min(seconds, kLongestStep);
  _time.delta = _time.unscaledDelta * _time.scale;
  _time.unscaledNow += _time.unscaledDelta;
  _time.now += _time.delta;
  _time.realNow += seconds;
  _platform.clock.Advance(seconds);
}

void App::FinishFrame() {
  _objects->FreeCondemned();
  _platform.prefs.CommitInBackground();
}

void App::EnterBackground() {
  // A repeated call does nothing, so the objects hear of each pause once.
  if (std::exchange(_inBackground, true)) return;
  _input->Cancel();
  _objects->NotifyPause(*_stage, true);
  _audio->Update(0);
  FinishFrame();
  // The system may end an app in the background without a word, so it is stored before.
  _platform.prefs.Commit();
}

void App::EnterForeground(double secondsAway) {
  if (!std::exchange(_inBackground, false)) return;
  // Only real time takes in the time away; `now` and `unscaledNow` go on from where they stopped.
  _time.realNow += secondsAway;
  _platform.clock.Advance(secondsAway);
  _objects->NotifyPause(*_stage, false);
  FinishFrame();
}

void App::Quit(int exitCode) {
  _quitting = true;
  _exitCode = exitCode;
}

void App::ReportFault(const std::string& message) {
  // Beyond the limit a fault is still logged and raised, but no longer kept.
  if (_faults.size() < kMostFaultsKept) _faults.push_back(message);
  _platform.log.Error(message);
  // A handler that throws comes back here through `Guarded`; the flag lets that second fault be
  // logged without raising the event again, which could go on without end.
  if (std::exchange(_reportingFault, true)) return;
  Guarded([&] { FaultReported.Raise(message); });
  _reportingFault = false;
}

void App::ReportFault(std::exception_ptr error) {
  // Rethrowing is how the error's type is learnt. `Cancelled` is itself a `std::exception`, so it
  // has to be caught first.
  try {
    std::rethrow_exception(error);
  } catch (const Cancelled&) {
    // The ordinary end of a task that was skipped.
  } catch (const std::exception& exception) {
    ReportFault(std::string("Unhandled error: ") + exception.what());
  } catch (...) {
    ReportFault("Unhandled error of an unknown kind");
  }
}

}  // namespace mm
