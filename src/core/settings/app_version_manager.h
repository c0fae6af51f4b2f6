#pragma once

#include <string>

#include "core/backend/request_header.h"

namespace mm {

class Object;

// Remembers which version of the app ran last.
struct AppVersionManager {
  // The first step of start-up.
  static void Init(const Object& context);
  // True for the whole first run after an update; a fresh install is not one.
  static bool IsVersionUpdated(const Object& context);
  static bool VersionUpdateDetectedOnInit(const Object& context);
  static std::string GetAppVersion(const Object& context);
  static void SetVersion(const Object& context);
  static RequestHeader GetVersionHeader(const Object& context);
  // An updated app does not repeat the second guided play.
  static void PlatformOnboarding(const Object& context);
};

}  // namespace mm
