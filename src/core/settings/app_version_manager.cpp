#include "core/settings/app_version_manager.h"

#include "engine/core/object.h"
#include "platform/platform.h"

namespace mm {
namespace {

constexpr int kSecondGuidedPlay = 3;

const std::string& RunningVersion(const Object& context) {
  return context.System().options.appVersion;
}

}  // namespace

void AppVersionManager::Init(const Object& context) {
  context.Prefs().SetInt("is_version_updated", VersionUpdateDetectedOnInit(context) ? 1 : 0);
  SetVersion(context);
}

bool AppVersionManager::IsVersionUpdated(const Object& context) {
  return context.Prefs().GetInt("is_version_updated") == 1;
}

bool AppVersionManager::VersionUpdateDetectedOnInit(const Object& context) {
  const std::string stored = GetAppVersion(context);
  return !stored.empty() && stored != RunningVersion(context);
}

std::string AppVersionManager::GetAppVersion(const Object& context) {
  return context.Prefs().GetString("app_version");
}

void AppVersionManager::SetVersion(const Object& context) {
  context.Prefs().SetString("app_version", RunningVersion(context));
}

RequestHeader AppVersionManager::GetVersionHeader(const Object& context) {
  return {"wexa-app-version", RunningVersion(context)};
}

void AppVersionManager::PlatformOnboarding(const Object& context) {
  if (context.Prefs().GetInt("onboarding_state") == kSecondGuidedPlay) {
    context.Prefs().SetInt("onboarding_state", kSecondGuidedPlay + 1);
  }
}

}  // namespace mm
