#pragma once

#include <gtest/gtest.h>

#include "core/settings/settings_manager.h"
#include "tests/support/service_rig.h"

namespace mm {

// A device started on the stand-in backend, for tests of the settings that the game ships with.
class ShippedSettingsTest : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }
  const SettingsManager& Settings() { return device.Get<SettingsManager>(); }

  RigBackend backend;
  RigDevice device{backend};
};

}  // namespace mm
