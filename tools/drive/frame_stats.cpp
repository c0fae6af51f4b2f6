#include "tools/drive/frame_stats.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/core/scheduler.h"
#include "engine/draw/renderer.h"
#include "engine/window/window.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

/// This thread's own time, which a busy machine does not stretch.
double CpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ResidentMegabytes() {
  double totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace

std::string FrameStats::Line() const {
  return fmt::format(
      "cpu_p50_ms={:.3f} cpu_p99_ms={:.3f} draw_calls={} nodes={} tasks={} rss_mb={:.1f} "
      "cpu_max_ms={:.1f}",
      cpuMedianMs, cpuP99Ms, drawCalls, nodes, tasks, residentMb, cpuWorstMs);
}

FrameStats MeasureFrames(Harness& harness, int frames) {
  if (frames < 1) throw DriveError("there must be a frame to measure");
  Window& window = harness.EnableDrawing();
  App& app = harness.Application();
  FrameStats stats;
  std::vector<double> times;
  for (int i = 0; i < frames; ++i) {
    const double start = CpuMilliseconds();
    harness.Step();
    stats.drawCalls = std::max(stats.drawCalls, app.Drawing().DrawFrame());
    times.push_back(CpuMilliseconds() - start);
    window.Present();
  }
  std::ranges::sort(times);
  stats.cpuMedianMs = times[times.size() / 2];
  stats.cpuP99Ms = times[(times.size() - 1) * 99 / 100];
  stats.cpuWorstMs = times.back();
  stats.nodes = app.Stage().Collect([](Node&) { return true; }).size();
  stats.tasks = app.Tasks().WaitingCount();
  stats.residentMb = ResidentMegabytes();
  return stats;
}

}  // namespace mm
