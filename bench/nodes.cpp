// Makes and frees a crowd of small props, as a screen's build does, and counts nodes per second.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

constexpr int kPartsOfAProp = 4;
constexpr int kProps = 40;
constexpr int kNodesInACrowd = kProps * (1 + kPartsOfAProp);

class Prop : public Node {
  void Build() override {
    for (int part = 0; part < kPartsOfAProp; ++part)
      Placed(Add(), {.at = {0, 10.f * part}, .width = 20, .height = 20});
  }
};

// Built in one go, so that its props are created together at the end, as in a scene's build.
class Crowd : public Node {
  void Build() override {
    for (int prop = 0; prop < kProps; ++prop)
      Placed(Add<Prop>(), {.at = {10.f * prop, 0}, .width = 40, .height = 40});
  }
};

// One frame builds the crowd, the next starts it; then it is destroyed and freed.
void MakeNodes(benchmark::State& state) {
  Harness harness;
  harness.StartEmpty();
  App& app = harness.Application();
  for ([[maybe_unused]] auto iteration : state) {
    Crowd& crowd = app.Stage().Add<Crowd>();
    app.Step(Harness::kFrameSeconds);
    app.Step(Harness::kFrameSeconds);
    crowd.Destroy();
    app.Step(Harness::kFrameSeconds);
  }
  state.counters["nodes_per_second"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kNodesInACrowd, benchmark::Counter::kIsRate);
}
BENCHMARK(MakeNodes)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
}  // namespace mm
