#include "tools/drive/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>

#include "app/launch_marks.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/scheduler.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scene.h"
#include "platform/heap.h"
#include "tools/drive/harness.h"
#include "tools/drive/since_exec.h"

namespace mm {
namespace {

constexpr double kLongFrameMs = 33;
// The screen that a launch waits to see without the splash: the field that gives its first frame,
// and its name for a launch that never shows it.
struct ScreenAfterSplash {
  const char* frameField;
  const char* name;
};
constexpr ScreenAfterSplash kHome{"home_frame_ms", "the home"};
constexpr ScreenAfterSplash kChat{"chat_frame_ms", "the onboarding chat"};

// A screen's opening: the frames that bring in its pictures, while it starts to move in. After it,
// what is watched is the rest of its motion, and its rest.
constexpr int kOpeningFrames = 30;
constexpr int kShownFrames = 150;
// What a launch hands back after it ends, such as the splash's unloading and the change of screen,
// falls in the frames that follow it.
constexpr float kAfterLaunchSeconds = 1;

// This thread's own time, which a busy machine does not stretch.
double CpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

// Also the time spent waiting, as for pictures that other threads make.
double WallMilliseconds() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double ResidentMegabytes() { return static_cast<double>(ResidentBytes()) / (1 << 20); }

std::string LoadedScenes(App& app) {
  std::string names;
  for (Node* child : app.Stage().Children()) {
    if (dynamic_cast<Scene*>(child)) names += " " + child->Name();
  }
  return names;
}

double Percentile(const std::vector<double>& sorted, size_t percent) {
  return sorted[(sorted.size() - 1) * percent / 100];
}

// What a run of frames cost.
struct FrameFigures {
  // The main thread's, and the clock's.
  std::vector<double> times, walls;
  // The pixels that each frame filled, in windows' worth.
  std::vector<double> filled;
  double longestWall = 0;
  int drawCalls = 0;
  // Whether every frame was drawn whole and presented, as the renderer saw it.
  bool areWhole = true;

  std::vector<double> SortedTimes() const { return Sorted(times); }
  std::vector<double> SortedWalls() const { return Sorted(walls); }
  double MiddleFilled() const { return Percentile(Sorted(filled), 50); }

 private:
  static std::vector<double> Sorted(std::vector<double> values) {
    if (values.empty()) throw DriveError("there was no frame to measure");
    std::ranges::sort(values);
    return values;
  }
};

class FrameMeter {
 public:
  FrameMeter(Harness& harness, std::ostream& out) : _harness(harness), _out(out) {
    harness.WrapFrames([this](const std::function<void()>& frame) { Measure(frame); });
  }
  ~FrameMeter() { _harness.WrapFrames(nullptr); }

  const FrameFigures& Figures() const { return _figures; }
  // Keeps the clock's time of the frame measured last as the first of the screen after the splash,
  // printed as `field`: the home's, or a first launch's onboarding chat's.
  void NoteScreenShown(const char* field) {
    if (_screenFrame || _figures.walls.empty()) return;
    _screenFrame = _figures.walls.back();
    _screenField = field;
  }
  // Keeps the longest frame by the clock of those that followed the launch's end, and whether
  // they were whole.
  void NoteAfterLaunch(const FrameFigures& after) {
    _afterLaunch = after.longestWall;
    _figures.areWhole &= after.areWhole;
  }

  void Report() {
    const std::vector<double> times = _figures.SortedTimes();
    const std::vector<double> walls = _figures.SortedWalls();
    App& app = _harness.Application();
    const RasterTally& tally = app.Pictures().Tally();
    ReportMadeAgain(tally);
    _out << fmt::format(
        "cpu_p50_ms={:.3f} cpu_p99_ms={:.3f} draw_calls={} nodes={} tasks={} rss_mb={:.1f} "
        "cpu_max_ms={:.1f} wall_p50_ms={:.2f} wall_p99_ms={:.2f} wall_max_ms={:.1f} "
        "texture_mb={:.1f} sound_mb={:.1f} rasters_made={} "
        "rasters_made_again={} filled_windows={:.2f} frames={}{}\n",
        Percentile(times, 50), Percentile(times, 99), _figures.drawCalls,
        app.Stage().FindAll<Node>().size(), app.Tasks().WaitingCount(), ResidentMegabytes(),
        times.back(), Percentile(walls, 50), Percentile(walls, 99), _figures.longestWall,
        static_cast<double>(app.Drawing().TextureBytes()) / (1 << 20),
        static_cast<double>(app.Audio().SampleBytes()) / (1 << 20), tally.made,
        tally.madeAgain.size(), _figures.MiddleFilled(), FramesField(_figures), LaunchField());
  }

  // One line for a screen: its longest opening frame by the processor and by the clock, the 99th
  // percentile once it has opened and over the whole time, the middle and the longest of its
  // frames by the clock once open, and the most draw calls.
  void ReportScreen(const std::string& name, const FrameFigures& opening) {
    ReportMadeAgain(_harness.Application().Pictures().Tally());
    const std::vector<double> shown = _figures.SortedTimes();
    FrameFigures whole = _figures;
    whole.times.insert(whole.times.end(), opening.times.begin(), opening.times.end());
    whole.areWhole &= opening.areWhole;
    _out << fmt::format(
        "screen {} open_cpu_ms={:.1f} open_wall_ms={:.1f} cpu_p99_ms={:.3f} whole_p99_ms={:.3f} "
        "shown_wall_p50_ms={:.2f} shown_wall_max_ms={:.1f} draw_calls={} rss_mb={:.1f} "
        "frames={} filled_windows={:.2f}\n",
        name, std::ranges::max(opening.times), opening.longestWall, Percentile(shown, 99),
        Percentile(whole.SortedTimes(), 99), Percentile(_figures.SortedWalls(), 50),
        _figures.longestWall, std::max(opening.drawCalls, _figures.drawCalls), ResidentMegabytes(),
        FramesField(whole), _figures.MiddleFilled());
  }

 private:
  void ReportMadeAgain(const RasterTally& tally) {
    for (const std::string& raster : tally.madeAgain)
      _out << "raster made again: " << raster << "\n";
  }

  // The processor's time runs to the end of batching; the clock's to the end of presenting, with
  // the rasterising that a whole frame waits for.
  void Measure(const std::function<void()>& frame) {
    _harness.EnableDrawing();
    App& app = _harness.Application();
    const double start = CpuMilliseconds(), wallStart = WallMilliseconds();
    app.Drawing().TakeCosts();
    frame();
    const double stepped = CpuMilliseconds() - start, wallStepped = WallMilliseconds() - wallStart;
    _figures.drawCalls = std::max(_figures.drawCalls, _harness.BatchFrame());
    const double cpu = CpuMilliseconds() - start;
    _figures.times.push_back(cpu);
    // Counted after the processor's time is read, as the game never counts it.
    _figures.filled.push_back(app.Drawing().FilledWindows());
    const double presentStart = WallMilliseconds();
    _harness.PresentFrame();
    const double wallEnd = WallMilliseconds(), wall = wallEnd - wallStart;
    _figures.walls.push_back(wall);
    _figures.longestWall = std::max(_figures.longestWall, wall);
    _figures.areWhole &= app.Drawing().PresentedWholeFrame();
    if (std::max(cpu, wall) < kLongFrameMs) return;
    const FrameCosts costs = app.Drawing().TakeCosts();
    _out << fmt::format(
        "long frame: {:.0f} ms ({:.0f} updating, {:.0f} in all: {:.0f} stepping, {:.0f} batching "
        "of which {:.0f} waiting and {:.0f} uploading, {:.0f} presenting) in{}\n",
        cpu, stepped, wall, wallStepped, costs.batching.count(), costs.waiting.count(),
        costs.uploading.count(), wallEnd - presentStart, LoadedScenes(app));
  }

  // Whether the figures are of whole frames, every pixel filled and presented, or of frames of
  // which some were rehearsed into one pixel or not presented.
  static const char* FramesField(const FrameFigures& figures) {
    return figures.areWhole ? "whole" : "rehearsed";
  }

  std::string LaunchField() const {
    const auto launch = _harness.LaunchMilliseconds();
    const auto sinceExec = _harness.LaunchSinceExecMilliseconds();
    return (launch ? fmt::format(" launch_ms={:.0f}", *launch) : "") +
           (sinceExec ? fmt::format(" exec_ms={:.0f}", *sinceExec) : "") +
           (_screenFrame ? fmt::format(" {}={:.1f}", _screenField, *_screenFrame) : "") +
           (_afterLaunch ? fmt::format(" after_wall_max_ms={:.1f}", *_afterLaunch) : "");
  }

  Harness& _harness;
  std::ostream& _out;
  FrameFigures _figures;
  std::optional<double> _screenFrame, _afterLaunch;
  const char* _screenField = "";
};

}  // namespace

namespace {

// So that a measure names the pictures made a second time at one size on one screen after it began.
void ResetTally(Harness& harness) {
  if (harness.IsRunning()) harness.Application().Pictures().ResetTally();
}

}  // namespace

void MeasureFrames(Harness& harness, std::ostream& out, const std::function<void()>& run) {
  ResetTally(harness);
  FrameMeter meter(harness, out);
  run();
  meter.Report();
}

void RehearseFrames(Harness& harness, const std::function<void()>& run) {
  harness.EnableDrawing();
  harness.WrapFrames([&harness](const std::function<void()>& frame) {
    frame();
    harness.Application().Drawing().RehearseFrame();
    // Presenting hands the renderer's queued commands, and the pictures they free, to the driver.
    harness.PresentFrame();
  });
  struct Unwrap {
    Harness& harness;
    ~Unwrap() { harness.WrapFrames(nullptr); }
  } unwrap{harness};
  run();
}

void MeasureScreen(Harness& harness, std::ostream& out, const std::string& name,
                   const std::function<void()>& open) {
  ResetTally(harness);
  FrameFigures opening;
  {
    FrameMeter meter(harness, out);
    open();
    harness.Wait(kOpeningFrames * Harness::kFrameSeconds);
    opening = meter.Figures();
  }
  FrameMeter shown(harness, out);
  harness.Wait(kShownFrames * Harness::kFrameSeconds);
  shown.ReportScreen(name, opening);
}

void MeasureLaunch(Harness& harness, std::ostream& out, LaunchEnd end) {
  // Only the process's first boot also pays for loading the program and its libraries.
  const bool isFirstBoot = !harness.HasStarted();
  if (harness.IsRunning()) harness.Stop();
  const double start = WallMilliseconds();
  FrameMeter meter(harness, out);
  harness.Start();
  const ScreenAfterSplash& screen = end == LaunchEnd::ChatShown ? kChat : kHome;
  LaunchMarks marks;
  const auto isReached = [&] {
    const LaunchMarks::Firsts firsts = marks.Look(harness.Stage());
    if (end == LaunchEnd::ChatShown ? firsts.chatShown : firsts.homeShown) {
      meter.NoteScreenShown(screen.frameField);
    }
    if (end == LaunchEnd::Playable) return marks.IsPlayable();
    return end == LaunchEnd::ChatShown ? marks.HasShownChat() : marks.HasShownHome();
  };
  if (!harness.WaitFor(isReached)) {
    if (end != LaunchEnd::Playable) throw DriveError(fmt::format("{} did not appear", screen.name));
    const std::string play(LaunchMarks::kPlayTarget);
    throw DriveError("the home's PLAY did not become tappable: " + harness.WhyNotTappable(play));
  }
  harness.NoteLaunch(WallMilliseconds() - start,
                     isFirstBoot ? MillisecondsSinceExec() : std::nullopt);
  {
    FrameMeter after(harness, out);
    harness.Wait(kAfterLaunchSeconds);
    meter.NoteAfterLaunch(after.Figures());
  }
  meter.Report();
}

}  // namespace mm
