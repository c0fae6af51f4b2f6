/*
 * Gives engine tests an app that is stepped by hand at 60 frames a second, and fails a test whose
 * fault count differs from expectedFaults.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "platform/platform.h"
#include "tests/support/temp_folder.h"

namespace mm {

// The engine alone, with none of the game.
class BareApp : public testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;

  explicit BareApp(SceneList scenes = {}) : app(platform, std::move(scenes), {540, 960}) {
    platform.log.SetSink(nullptr);
  }
  void TearDown() override {
    EXPECT_EQ(app.Faults().size(), expectedFaults) << testing::PrintToString(app.Faults());
  }

  // Rounds to whole frames: 1 second steps 60, and less than half a frame steps none.
  void Run(float seconds = kFrame) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
      app.Step(kFrame);
  }

  // The order matters: the platform is built on the folder and the app on the platform, and they
  // are destroyed in reverse.
  TempFolder folder;
  Platform platform{{.dataDir = folder.Path()}};
  App app;
  Node& stage = app.Stage();
  size_t expectedFaults = 0;
};

using Journal = std::vector<std::string>;

}  // namespace mm
