#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/app.h"
#include "engine/window/frame_pacer.h"
#include "games/game_registry.h"
#include "platform/platform.h"

namespace mm {

class HeapRoom;
class Window;

// A step of a script or a test that could not be done, or a fault of the app meanwhile.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct HarnessOptions {
  // Left empty: a temporary data folder, seed 1 and a fixed date.
  PlatformOptions platform{};
  Vec2i windowSize{540, 960};
  // In canvas units, as a notched phone reports them.
  Insets safeInsets{};
  // Runs before each start, to replace the transport or the log's sink.
  std::function<void(Platform&)> prepare{};
  // For tests that provoke faults; otherwise the frame after one throws.
  bool allowFaults = false;
  // The games of the build; a test may put a game of its own in a free place. It must outlive the
  // harness.
  GameRecords games = kGames;
  // The frames that are measured are drawn whole, every pixel, into a window of SDL's own choice
  // (an x11 one where there is a display), and presented. Otherwise they are rehearsed: batched,
  // but drawn into one pixel of an offscreen window.
  bool drawsWhole = false;
  // The clock is the machine's and every frame is drawn whole and presented, at the display's
  // pace, as the game runs; the app has its window and sound from the start, as the game has.
  bool runsInRealTime = false;
};

// The real app, on a stepped clock (or the machine's), touched as a player touches it; headless
// unless its frames are drawn whole.
//
// A target is a scene's or a node's name, or a shown text in double quotes; "A/B" is a B inside
// an A. Points are global canvas units.
class Harness {
 public:
  static constexpr float kFrameSeconds = 1.f / 60;
  static constexpr float kPatience = 20;

  explicit Harness(HarnessOptions options = {});
  ~Harness();

  // There is a platform, for preferences to be set, before the start too.
  Platform& System();
  Preferences& Prefs() { return System().prefs; }
  App& Application() const;
  Node& Stage() const { return Application().Stage(); }
  template <class T>
  T& Get() const {
    return Stage().Get<T>();
  }
  template <class T>
  Ref<T> Find() const {
    return Stage().Find<T>();
  }

  // Boots the game; no frame has run when it returns.
  void Start();
  // Makes the app but does not boot the game, for tests of a single piece.
  void StartEmpty();
  // Quits; the next start is that many seconds later.
  void Stop(double secondsClosed = 0);
  void Restart(double secondsClosed = 0);
  void Away(double seconds);
  // A player who closed the game from one of its own screens, such as the account deletion, opens
  // it again. True when it did.
  bool ReopenIfClosed();
  bool IsRunning() const { return _app != nullptr; }
  GameRecords Games() const { return _options.games; }
  // How long the last `launch` took by the clock from the boot to the frame that ended it, and from
  // exec when it was the process's first boot.
  void NoteLaunch(double milliseconds, std::optional<double> sinceExec) {
    _launchMilliseconds = milliseconds;
    _launchSinceExec = sinceExec;
  }
  std::optional<double> LaunchMilliseconds() const { return _launchMilliseconds; }
  std::optional<double> LaunchSinceExecMilliseconds() const { return _launchSinceExec; }
  // Whether the app has been booted in this process.
  bool HasStarted() const { return _hasStarted; }

  void Step();
  // Wraps every frame from now on, to measure it; the wrapper calls what it is given. Null ends
  // that.
  using FrameWrapper = std::function<void(const std::function<void()>& frame)>;
  void WrapFrames(FrameWrapper wrapper) { _frameWrapper = std::move(wrapper); }
  void Wait(float seconds);
  // Steps until the condition holds; false when time runs out first.
  bool WaitFor(const std::function<bool()>& condition, float seconds = kPatience);
  // Steps until the target is visible.
  Node& Until(const std::string& target, float seconds = kPatience);
  bool Sees(const std::string& target) const;

  // Waits until a press on the target would reach it, and taps it. A node that takes no input,
  // such as a "Hand" or a scene, is tapped where it stands.
  void Tap(const std::string& target, float seconds = kPatience);
  void Tap(Vec2 point);
  void Drag(const std::vector<Vec2>& points);
  // A drag that leaves the finger down, and its end.
  void Hold(const std::vector<Vec2>& points);
  void Release();
  void Type(const std::string& text);
  void PressKey(Key key);

  // Why a press would not reach the target: that it is not shown, or is covered or disabled, what
  // covers it, and what a lesson's hand points at meanwhile.
  std::string WhyNotTappable(const std::string& target) const;
  // The visible nodes that have a name of their own, a text or a touch, with their bounds.
  std::string Tree() const;
  // Opens the window, which only drawing needs.
  Window& EnableDrawing();
  // Whether measured frames are drawn whole rather than rehearsed.
  bool DrawsWhole() const { return _options.drawsWhole || _options.runsInRealTime; }
  // Batches the frame just stepped, whole or rehearsed; returns its draw calls.
  int BatchFrame();
  // Has the window show that frame, once every pixel of it is filled.
  void PresentFrame();
  void Shot(const std::filesystem::path& file);

 private:
  void ThrowOnFault() const;
  std::string CoverOf(const std::string& target) const;
  std::string LessonShown() const;
  void DrawUnmeasured();
  void OpenWindow();
  bool AwaitsRealNetwork() const;

  HarnessOptions _options;
  std::filesystem::path _temporaryFolder;
  std::unique_ptr<Window> _window;
  // The room of the heap for the first textures of the window, brought into memory ahead.
  std::unique_ptr<HeapRoom> _firstTexturesRoom;
  FramePacer _pacer;
  std::unique_ptr<Platform> _platform;
  std::unique_ptr<App> _app;
  FrameWrapper _frameWrapper;
  std::optional<double> _launchMilliseconds, _launchSinceExec;
  bool _hasStarted = false;
};

}  // namespace mm
