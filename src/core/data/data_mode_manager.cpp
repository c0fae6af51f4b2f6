/*
 * Decides which mode the player is in: parties, VIP or stars. Load restores the stored mode, or
 * works it out from older keys, and drops a VIP mode that can no longer be played. CompleteMode
 * then picks the next mode, trying new parties first, VIP second and stars last. Both end by
 * saving, so the stored value matches the current mode. The choice rests on the player's progress
 * in the preferences, the last available party, the VIP tournament with its bundle, and the breaks
 * between parties.
 */
#include "core/data/data_mode_manager.h"

#include <fmt/core.h>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "core/data/i_store_service.h"
#include "core/data/logic_services.h"
#include "core/data/mode_live_events.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "core/settings/user_scene.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr char kModeKey[] = "platform_mode_status";

}  // namespace

void DataModeManager::Load() {
  // A missing key reads as -1. A number outside the range below isn't cast but replaced by a mode
  // worked out from the older keys.
  const int stored = Prefs().GetInt(kModeKey, -1);
  if (stored >= PLATFORM_MODE::PARTIES && stored <= PLATFORM_MODE::LEGACY_STARS) {
    _currentMode = static_cast<PlatformMode>(stored);
  } else {
    _currentMode = CheckLegacyEndOfContent() ? PlatformMode::Stars : PlatformMode::Parties;
  }
  // Must run after the mode is chosen and before it is saved, so that a VIP mode dropped here is
  // not stored again.
  CheckVipOnLoad();
  Save();
}

void DataModeManager::Save() const { Prefs().SetInt(kModeKey, static_cast<int>(_currentMode)); }

void DataModeManager::CheckVipOnLoad() {
  if (_currentMode != PlatformMode::VIP || VipAvailable()) return;
  // Forgets the VIP onboarding together with the mode.
  Prefs().DeleteKey("onboarding_vip");
  _currentMode = PlatformMode::Stars;
}

// Only older versions wrote these keys, and the progress as an integer.
bool DataModeManager::CheckLegacyEndOfContent() const {
  if (Prefs().HasKey("end_of_content_stars") || Prefs().HasKey("end_of_content")) return true;
  return Prefs().GetInt("current_scene") == Get<DataManager>().GetLastAvailableScene() &&
         Prefs().GetInt("scene_progress") == kFullProgress;
}

// Needs both the tournament and its downloaded bundle; either one alone isn't enough to play.
bool DataModeManager::VipAvailable() const {
  return Get<ModeLiveEvents>().HasVipTournament() &&
         Get<AssetDownloader>().CheckForBundle(SettingsManager::VIP_BUNDLE);
}

void DataModeManager::CompleteMode() {
  // Kept because the steps below must tell entering a mode from staying in it.
  const PlatformMode previous = _currentMode;
  WexaLogger::Log(*this, fmt::format("Completed Mode: {}", static_cast<int>(previous)));
  if (NewContentAvailable()) {
    _currentMode = PlatformMode::Parties;
  } else if (VipAvailable()) {
    _currentMode = PlatformMode::VIP;
    Get<LogicServices>().StartVipBoard();
    // Finishing one VIP board and going on to another starts the board above but skips the entry
    // steps, which belong to the first arrival.
    if (previous != PlatformMode::VIP) EnterVip();
  } else {
    _currentMode = PlatformMode::Stars;
  }
  if (_currentMode != previous) Get<ModeLiveEvents>().PlatformModeChanged();
  WexaLogger::Log(*this, fmt::format("New Mode: {}", static_cast<int>(_currentMode)));
  Save();
}

void DataModeManager::EnterVip() {
  auto& data = Get<DataManager>();
  auto& events = Get<ModeLiveEvents>();
  events.StartNewVipAfterPartyComplete();
  // Moves to the first board and then records it; the record is left alone if the player was
  // already there.
  data.boardService->SwitchBoard(kFirstBoardId);
  data.UpdateBoardId(kFirstBoardId);
  data.StoreService->InsertPromotionToStoreItems(events.GetRegularPromotions());
}

bool DataModeManager::NewContentAvailable() const {
  const int scene = Prefs().GetInt("current_scene");
  const int lastAvailable = Get<DataManager>().GetLastAvailableScene();
  WexaLogger::Log(*this, fmt::format("CURRENT SCENE: {} LAS: {}", scene, lastAvailable));
  const bool isUntouched = Prefs().GetFloat("scene_progress") == 0;
  // The last party counts as new only while untouched. With 9 as the last, party 7 has more to
  // come, party 9 at progress 0 does too, and party 9 at 0.4 does not.
  const bool hasMore = scene < lastAvailable || (isUntouched && scene == lastAvailable);
  return hasMore && !IsVipBreakActiveForScene(scene);
}

// Looks at the party after the given one, so for 7 it checks the break before 8. This is more than
// a question: a break that is due but has no start date is started here, and counts as active at
// once.
bool DataModeManager::IsVipBreakActiveForScene(int sceneId) const {
  auto& data = Get<DataManager>();
  const auto next = data.getSceneById(sceneId + 1);
  // Without a next party, or with a break length below 1, there is nothing to wait for.
  if (!next || next->vipBreak < 1) return false;
  if (next->vipBreakStartDate) return next->IsVipBreakActive(Clock().Now());
  data.StartVipBreakForScene(next->sceneID);
  return true;
}

}  // namespace mm
