#include "tools/drive/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <ostream>

#include "engine/core/scheduler.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scene.h"
#include "engine/window/window.h"
#include "platform/heap.h"
#include "tools/drive/harness.h"
#include "tools/drive/since_exec.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr double kLongFrameMs = 33;
constexpr float kProbeSide = 8;
// The home's PLAY, once the player has a level to play.
constexpr const char* kPlayTarget = "PlayDeck";
// A screen's opening: the frames that bring in its pictures, while it starts to move in. After it,
// what is watched is the rest of its motion, and its rest.
constexpr int kOpeningFrames = 30;
constexpr int kShownFrames = 150;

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

// What a run of frames cost.
struct FrameFigures {
  std::vector<double> times;
  double longestWall = 0;
  int drawCalls = 0;

  std::vector<double> SortedTimes() const {
    if (times.empty()) throw DriveError("there was no frame to measure");
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    return sorted;
  }
};

double Percentile(const std::vector<double>& sorted, size_t percent) {
  return sorted[(sorted.size() - 1) * percent / 100];
}

class FrameMeter {
 public:
  FrameMeter(Harness& harness, std::ostream& out) : _harness(harness), _out(out) {
    harness.WrapFrames([this](const std::function<void()>& frame) { Measure(frame); });
  }
  ~FrameMeter() { _harness.WrapFrames(nullptr); }

  const FrameFigures& Figures() const { return _figures; }

  void Report() {
    const std::vector<double> times = _figures.SortedTimes();
    App& app = _harness.Application();
    const RasterTally& tally = app.Pictures().Tally();
    ReportMadeAgain(tally);
    _out << fmt::format(
        "cpu_p50_ms={:.3f} cpu_p99_ms={:.3f} draw_calls={} nodes={} tasks={} rss_mb={:.1f} "
        "cpu_max_ms={:.1f} wall_max_ms={:.1f} texture_mb={:.1f} rasters_made={} "
        "rasters_made_again={}{}\n",
        Percentile(times, 50), Percentile(times, 99), _figures.drawCalls,
        app.Stage().FindAll<Node>().size(), app.Tasks().WaitingCount(), ResidentMegabytes(),
        times.back(), _figures.longestWall,
        static_cast<double>(app.Drawing().TextureBytes()) / (1 << 20), tally.made,
        tally.madeAgain.size(), LaunchField());
  }

  // One line for a screen: its longest opening frame by the processor and by the clock, the 99th
  // percentile once it has opened and over the whole time, and the most draw calls.
  void ReportScreen(const std::string& name, const FrameFigures& opening) {
    ReportMadeAgain(_harness.Application().Pictures().Tally());
    const std::vector<double> shown = _figures.SortedTimes();
    FrameFigures whole = _figures;
    whole.times.insert(whole.times.end(), opening.times.begin(), opening.times.end());
    _out << fmt::format(
        "screen {} open_cpu_ms={:.1f} open_wall_ms={:.1f} cpu_p99_ms={:.3f} whole_p99_ms={:.3f} "
        "draw_calls={} rss_mb={:.1f}\n",
        name, std::ranges::max(opening.times), opening.longestWall, Percentile(shown, 99),
        Percentile(whole.SortedTimes(), 99), std::max(opening.drawCalls, _figures.drawCalls),
        ResidentMegabytes());
  }

 private:
  void ReportMadeAgain(const RasterTally& tally) {
    for (const std::string& raster : tally.madeAgain)
      _out << "raster made again: " << raster << "\n";
  }

  void Measure(const std::function<void()>& frame) {
    Window& window = _harness.EnableDrawing();
    App& app = _harness.Application();
    const double start = CpuMilliseconds(), wallStart = WallMilliseconds();
    frame();
    const double stepped = CpuMilliseconds() - start;
    _figures.drawCalls = std::max(_figures.drawCalls, app.Drawing().RehearseFrame());
    const double cpu = CpuMilliseconds() - start;
    _figures.times.push_back(cpu);
    const double wall = WallMilliseconds() - wallStart;
    _figures.longestWall = std::max(_figures.longestWall, wall);
    // Offscreen, nothing else makes the rasteriser finish a frame before the next is queued.
    app.Drawing().ReadPixels(Rect::Around({0, 0}, {kProbeSide, kProbeSide}));
    window.Present();
    if (std::max(cpu, wall) < kLongFrameMs) return;
    _out << fmt::format("long frame: {:.0f} ms ({:.0f} updating, {:.0f} in all) in{}\n", cpu,
                        stepped, wall, LoadedScenes(app));
  }

  std::string LaunchField() const {
    const auto launch = _harness.LaunchMilliseconds();
    const auto sinceExec = _harness.LaunchSinceExecMilliseconds();
    return (launch ? fmt::format(" launch_ms={:.0f}", *launch) : "") +
           (sinceExec ? fmt::format(" exec_ms={:.0f}", *sinceExec) : "");
  }

  Harness& _harness;
  std::ostream& _out;
  FrameFigures _figures;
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

void MeasureLaunch(Harness& harness, std::ostream& out) {
  // Only the process's first boot also pays for loading the program and its libraries.
  const bool isFirstBoot = !harness.HasStarted();
  if (harness.IsRunning()) harness.Stop();
  const double start = WallMilliseconds();
  FrameMeter meter(harness, out);
  harness.Start();
  const auto isPlayable = [&] {
    const std::vector<Node*> found = VisibleTargets(harness.Stage(), kPlayTarget);
    return std::ranges::any_of(found, [](Node* node) { return TapPointOf(*node).has_value(); });
  };
  if (!harness.WaitFor(isPlayable)) throw DriveError("the home's PLAY did not become tappable");
  harness.NoteLaunch(WallMilliseconds() - start,
                     isFirstBoot ? MillisecondsSinceExec() : std::nullopt);
  meter.Report();
}

}  // namespace mm
