#pragma once

#include <string>

#include "core/backend/request_header.h"

namespace mm {

// Remembers which version of the app ran last.
struct AppVersionManager {
  // The first step of start-up.
  static void Init();
  // True for the whole first run after an update; a fresh install is not one.
  static bool IsVersionUpdated();
  static bool VersionUpdateDetectedOnInit();
  static std::string GetAppVersion();
  static void SetVersion();
  static RequestHeader GetVersionHeader();
  // An updated app does not repeat the second guided play.
  static void PlatformOnboarding();
};

}  // namespace mm
