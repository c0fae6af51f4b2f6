#include "tools/drive/harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>

#include "app/launch.h"
#include "app/network.h"
#include "engine/audio/audio_mixer.h"
#include "engine/draw/capture.h"
#include "engine/draw/renderer.h"
#include "engine/draw/warm_up.h"
#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "kit/widgets.h"
#include "platform/files.h"
#include "platform/heap.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr uint64_t kDefaultSeed = 1;
constexpr char kDefaultDate[] = "2027-03-02T10:00:00";
// Each start draws other numbers, as a real one would, or identifiers would repeat.
constexpr uint64_t kSeedStepPerStart = 1'000'003;
// Looking for a target walks the whole tree, so it is not done on every frame.
constexpr int kFramesBetweenLooks = 4;
// The farthest that a dragging finger moves between two frames, in canvas units.
constexpr float kDragStep = 60;
// A real server answers in real time, which the stepped clock would otherwise outrun while it
// waits: a hung request would then outlast any wait of a script.
constexpr auto kRealNetworkFramePause = std::chrono::milliseconds(5);

// The button under a hand's tip, or what else lies there; the node that holds the hand where
// nothing does.
const Node& PointedAt(const Node& hand, const InputRouter& input) {
  Node* hit = input.NodeAt(hand.GlobalPosition());
  if (!hit) return *hand.Parent();
  if (const Button* button = kit::ButtonOf(*hit)) return *button;
  return *hit;
}

}  // namespace

Harness::Harness(HarnessOptions options) : _options(std::move(options)) {
  PlatformOptions& platform = _options.platform;
  if (!platform.seed) platform.seed = kDefaultSeed;
  if (!platform.now) platform.now = DateTime::Parse(kDefaultDate);
  if (platform.dataDir.empty()) {
    _temporaryFolder = std::filesystem::temp_directory_path() / ("merrymaze-" + SecureToken());
    platform.dataDir = _temporaryFolder;
  }
}

Harness::~Harness() {
  _app.reset();
  _platform.reset();
  std::error_code ignored;
  if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

Platform& Harness::System() {
  if (_platform) return *_platform;
  _platform = std::make_unique<Platform>(_options.platform);
  _platform->log.SetSink(
      [debug = _options.platform.debug](LogLevel level, std::string_view message) {
        if (debug || level == LogLevel::Error) Logger::WriteToStderr(level, message);
      });
  return *_platform;
}

App& Harness::Application() const {
  if (!_app) throw DriveError("the app has not been started");
  return *_app;
}

void Harness::StartEmpty() {
  if (_app) throw DriveError("the app is running already");
  _hasStarted = true;
  if (DrawsWhole()) OpenLibrariesAhead();
  Platform& platform = System();
  // As the game does, where the figures are to be the player's.
  if (DrawsWhole()) ReadAheadShippedFiles(platform);
  platform.transport = MakeTransport(platform);
  if (_options.prepare) _options.prepare(platform);
  _app = MakeApp(platform, _options.windowSize, _options.games);
  ReadSettingsAhead(*_app);
  ReadStoredRecordsAhead(*_app);
  if (DrawsWhole()) {
    OpenFontsAhead(*_app);
    PrepareFirstFrameAhead(*_app);
  }
  ReadNewPlayersFilesAhead(*_app);
  ReadyDownloadFoldersAhead(*_app);
  DescribeMusicAhead(*_app);
  _app->Display().SetSafeInsets(_options.safeInsets);
}

void Harness::Start() {
  // Held for the run, as the game holds its own: what the first textures leave of it stays in the
  // heap, in memory, so that the first frames' blocks land there rather than in fresh pages.
  _firstTexturesRoom.reset();
  if (_options.runsInRealTime) {
    // As the game does, the platform, the app and its servers are made while the window opens.
    _firstTexturesRoom = std::make_unique<HeapRoom>(Renderer::kFirstTexturesRoomBytes);
    std::future<void> made = std::async(std::launch::async, [this] { StartEmpty(); });
    OpenWindow();
    WarmUpRenderer(_window->NativeRenderer());
    made.get();
    ShowInWindow(*_app, *_window, *_firstTexturesRoom);
  } else {
    StartEmpty();
    // A player's game has its window before the first frame, its first textures made in their
    // room, and its frames carry the sound's work too, where the machine has a device to play it.
    // The room is made after the app, which the game makes on another thread: below it in the
    // heap, the app's blocks leave the room's rest whole.
    if (_options.drawsWhole) {
      _firstTexturesRoom = std::make_unique<HeapRoom>(Renderer::kFirstTexturesRoomBytes);
      OpenWindow();
      Application().Drawing().Attach(*_window, _firstTexturesRoom.get());
      _app->Audio().OpenDevice();
    }
  }
  Boot(*_app);
  _pacer.Forget();
}

void Harness::Stop(double secondsClosed) {
  System().clock.Advance(secondsClosed);
  _options.platform.now = System().clock.Now();
  *_options.platform.seed += kSeedStepPerStart;
  _app.reset();
  _platform.reset();
}

void Harness::Restart(double secondsClosed) {
  Stop(secondsClosed);
  Start();
}

bool Harness::ReopenIfClosed() {
  if (!_app || !_app->IsQuitting()) return false;
  Restart();
  return true;
}

void Harness::Away(double seconds) {
  Application().EnterBackground();
  Application().EnterForeground(seconds);
  Step();
}

void Harness::Step() {
  const float seconds = _options.runsInRealTime ? _pacer.BeginFrame() : kFrameSeconds;
  const auto frame = [&] { Application().Step(seconds); };
  if (_frameWrapper) {
    _frameWrapper(frame);
  } else {
    frame();
    DrawUnmeasured();
  }
  ThrowOnFault();
  if (_options.runsInRealTime) {
    _pacer.EndFrame(Application().Display().RefreshRate());
  } else if (AwaitsRealNetwork()) {
    std::this_thread::sleep_for(kRealNetworkFramePause);
  }
}

// In real time every frame is drawn, as the game's are. Otherwise a frame that is not measured is
// not drawn, but one that a read-back waits for is rehearsed, as the game would draw it. So is a
// boot's first frame where the figures are a player's: the game keeps the pictures that its first
// frame asks for, made and listed, for the next run to make while its window opens, and a run
// that drew no first frame left the next launch to make them in its own.
void Harness::DrawUnmeasured() {
  Renderer& drawing = Application().Drawing();
  if (_options.runsInRealTime) {
    BatchFrame();
    PresentFrame();
  } else if (DrawsWhole() && !drawing.HasBatchedFrame()) {
    drawing.RehearseFrame();
    PresentFrame();
  } else if (drawing.AwaitsFrame()) {
    drawing.RehearseFrame();
  }
}

int Harness::BatchFrame() {
  EnableDrawing();
  Renderer& drawing = Application().Drawing();
  return DrawsWhole() ? drawing.DrawFrame() : drawing.RehearseFrame();
}

void Harness::PresentFrame() {
  // Presenting to an offscreen window shows nothing, and so does not make the rasteriser finish
  // the frame: reading a few of its pixels does.
  constexpr float kProbeSide = 8;
  Application().Drawing().ReadPixels(Rect::Around({0, 0}, {kProbeSide, kProbeSide}));
  _window->Present();
  Application().Budget().Presented();
  Application().Drawing().Presented();
}

bool Harness::AwaitsRealNetwork() const {
  const PlatformOptions& options = _options.platform;
  const bool isReal = !options.offline && !(options.apiUrl.empty() && options.contentUrl.empty());
  if (!isReal || !_platform || !_platform->transport) return false;
  return std::ranges::any_of(_platform->transport->History(),
                             [](const HttpExchange& exchange) { return !exchange.status; });
}

void Harness::ThrowOnFault() const {
  if (!_options.allowFaults && !_app->Faults().empty())
    throw DriveError("fault: " + _app->Faults().front());
}

void Harness::Wait(float seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames)
    Step();
}

bool Harness::WaitFor(const std::function<bool()>& condition, float seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

bool Harness::Sees(const std::string& target) const {
  return !VisibleTargets(Stage(), target).empty();
}

Node& Harness::Until(const std::string& target, float seconds) {
  int frame = 0;
  if (!WaitFor([&] { return frame++ % kFramesBetweenLooks == 0 && Sees(target); }, seconds)) {
    throw DriveError(fmt::format("{} did not appear within {} s", target, seconds));
  }
  return *VisibleTargets(Stage(), target).front();
}

std::string Harness::WhyNotTappable(const std::string& target) const {
  return fmt::format("{} {}{}{}", target,
                     Sees(target) ? "is covered or disabled" : "did not appear", CoverOf(target),
                     LessonShown());
}

// What lies over a target's middle, so that a failed tap says what stood in the way.
std::string Harness::CoverOf(const std::string& target) const {
  const std::vector<Node*> found = VisibleTargets(Stage(), target);
  if (found.empty()) return "";
  const Node* hit = Application().Input().NodeAt(found.front()->GlobalPosition());
  const Scene* scene = hit ? hit->FindAncestor<Scene>() : nullptr;
  if (!hit || hit->IsInside(*found.front())) return "";
  return fmt::format(" (under {} of {})", hit->Name(), scene ? scene->Name() : "no scene");
}

// A lesson locks the screen but for what its hand points at, so that a failed tap names that.
std::string Harness::LessonShown() const {
  std::string shown;
  for (const Node* hand : VisibleTargets(Stage(), kit::PointingHand::kName)) {
    shown += fmt::format("{} {}", shown.empty() ? ", while a hand points at" : ",",
                         PointedAt(*hand, Application().Input()).Name());
  }
  return shown;
}

void Harness::Tap(const std::string& target, float seconds) {
  std::optional<Vec2> point;
  int frame = 0;
  const auto isReachable = [&] {
    if (frame++ % kFramesBetweenLooks != 0) return false;
    for (Node* node : VisibleTargets(Stage(), target)) {
      if ((point = kit::TapPointOf(*node))) return true;
    }
    // A target that its list holds out of view is scrolled in, as a player would before tapping.
    for (Node* node : ScrolledAwayTargets(Stage(), target)) {
      if (ScrollIntoView(*node)) break;
    }
    return false;
  };
  if (!WaitFor(isReachable, seconds)) throw DriveError(WhyNotTappable(target));
  Tap(*point);
}

void Harness::Tap(Vec2 point) { Drag({point}); }

void Harness::Drag(const std::vector<Vec2>& points) {
  Hold(points);
  Release();
}

void Harness::Hold(const std::vector<Vec2>& points) {
  InputRouter& input = Application().Input();
  input.Press(points.front());
  Step();
  for (size_t i = 1; i < points.size(); ++i) {
    const float steps =
        std::max(std::ceil(glm::distance(points[i - 1], points[i]) / kDragStep), 1.f);
    for (float step = 1; step <= steps; ++step) {
      input.Move(Lerp(points[i - 1], points[i], step / steps));
      Step();
    }
  }
}

void Harness::Release() {
  InputRouter& input = Application().Input();
  input.Release(input.PointerPosition());
  Step();
}

void Harness::Type(const std::string& text) {
  Application().Input().Type(text);
  Step();
}

void Harness::PressKey(Key key) {
  Application().Input().PressKey(key);
  Step();
}

std::string Harness::Tree() const { return DescribeTree(Stage()); }

void Harness::OpenWindow() {
  if (!_window)
    _window = std::make_unique<Window>(WindowOptions{.title = "drive",
                                                     .size = _options.windowSize,
                                                     .offscreen = !DrawsWhole(),
                                                     .hasEventLoop = false});
}

Window& Harness::EnableDrawing() {
  OpenWindow();
  if (!Application().Drawing().IsAttached()) Application().Drawing().Attach(*_window);
  return *_window;
}

void Harness::Shot(const std::filesystem::path& file) {
  EnableDrawing();
  const std::optional<std::string> png = CapturePng(Application());
  if (!png || !WriteFileAtomically(std::filesystem::absolute(file), *png))
    throw DriveError("cannot write " + file.string());
  ThrowOnFault();
}

}  // namespace mm
