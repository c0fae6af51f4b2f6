// How the data hub comes to life. The order matters: a service may use those made before it.

#include "core/analytics/attribution.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/logic_services.h"
#include "core/data/user_auth.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/settings_manager.h"
#include "engine/core/app.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace mm {
namespace {

// An absence this long starts a new analytics session.
constexpr double kSessionPauseSeconds = 10 * 60;

// The splash waits no longer for the party downloads: what has not come by then is fetched while
// the player plays, as after an offline start.
constexpr double kStartUpDownloadSeconds = 6;

// The day of installing counts as day 1.
constexpr int kDaysToDay2 = 1;
constexpr int kDaysToDay7 = 6;

}  // namespace

void DataManager::OnCreate() { settingsManagerInstance = Get<SettingsManager>(); }

Task<bool> DataManager::InitManager() {
  AppVersionManager::Init(*this);
  if (!co_await settingsManagerInstance->LoadSettings()) co_return false;
  LogicServices& services = Get<LogicServices>();
  services.InitLogicServices();
  co_await WaitForStartUpDownloads(settingsManagerInstance->InitAssetBundleSettings());
  services.CheckForUnlockScene();
  co_return true;
}

Task<> DataManager::WaitForStartUpDownloads(Task<> downloads) {
  const double deadline = Time().unscaledNow + kStartUpDownloadSeconds;
  co_await WaitUntil([&] { return downloads.await_ready() || Time().unscaledNow >= deadline; });
  if (!downloads.await_ready()) WexaLogger::Log(*this, "Starting without the party downloads");
}

void DataManager::SetRetentionFlags() {
  const auto start = DateTime::Parse(Prefs().GetString("start_date"));
  if (!start) {
    Prefs().SetString("start_date", Clock().Now().ToIso());
    return;
  }
  if (start->Date().AddDays(kDaysToDay2) == Clock().Today()) Prefs().SetInt("retention_day2", 1);
  if (start->Date().AddDays(kDaysToDay7) == Clock().Today()) Prefs().SetInt("retention_day7", 1);
}

void DataManager::OnNextDayTimerEnded() { HandleNextDayTimerEnded.Raise(); }

void DataManager::StartUserAuth() {
  if (Prefs().HasKey("token")) Get<UserAuth>().CheckBlackList();
}

void DataManager::StartSession() {
  wexaAnalyticsInstance->AddAuthEventToStack(settingsManagerInstance->CreatePrefabData());
}

void DataManager::Auth() {
  StartSession();
  _currentUserData = Userdata::get(*this);
  UpdateBankedCash();
}

void DataManager::saveServerUpdate(const Userdata& user) {
  Userdata::saveServerData(*this, user);
  _currentUserData = Userdata::get(*this);
  _appsflyer->SetAppsflyerOnServerUpdate();
  StartUserAuth();
}

void DataManager::OnPause(bool paused) {
  if (paused) {
    _sessionPause = Clock().Now();
  } else if (wexaAnalyticsInstance && _sessionPause &&
             Clock().Now() - *_sessionPause >= kSessionPauseSeconds) {
    StartSession();
  }
}

}  // namespace mm
