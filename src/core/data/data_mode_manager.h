#pragma once

#include "core/data/platform_mode.h"
#include "engine/core/object.h"

namespace mm {

// Keeps the platform mode that the player's progress calls for.
class DataModeManager : public Object {
 public:
  PlatformMode GetCurrentMode() const { return _currentMode; }

  void Load();
  void Save() const;
  // The content of the current mode is done: moves on to parties, else VIP, else stars.
  void CompleteMode();

  bool NewContentAvailable() const;
  // Asks about the break before the next party, and starts it when it has not begun.
  bool IsVipBreakActiveForScene(int sceneId) const;
  // Starts the download of the VIP bundle when that is what is missing.
  bool VipAvailable() const;

 protected:
  void OnCreate() override { Load(); }

 private:
  void CheckVipOnLoad();
  bool CheckLegacyEndOfContent() const;
  void EnterVip();

  PlatformMode _currentMode = PlatformMode::Parties;
};

}  // namespace mm
