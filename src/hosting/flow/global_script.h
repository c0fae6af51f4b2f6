#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "hosting/records/fail_mode.h"

namespace mm {

struct GameBooster;

// What the host asks of a mini-game. Booster ids are those of `PlatformGames::Boosters`.
class IGlobalScript {
 public:
  virtual ~IGlobalScript() = default;

  // Registers the game with the host.
  virtual void SetCurrentGlobal() = 0;
  virtual std::vector<int> GetBoosters() const = 0;
  // False for a booster that the game does not offer.
  virtual bool ApplyBooster(int booster_id) = 0;
  // False closes the use-booster popup without spending the booster.
  virtual bool CanUseBooster(int booster_id) = 0;
  // `btnPosToPlace` is the global position of the booster's button.
  virtual void OpenUseBoosterPopup(int booster_id, const GameBooster& boosterData,
                                   Vec2 btnPosToPlace) = 0;
  // Ends by calling `PlatformGames::OnUseBoosterPopupClosed`.
  virtual void CloseUseBoosterPopup() = 0;
  // Whether the booster buttons may react now.
  virtual bool CanInteractBooster() = 0;
  // Resumes a lost level with the host's `ExtraMoves` or `ExtraSpace`, or the game's own remedy.
  virtual void PlayOn(FailMode failMode) = 0;
};

}  // namespace mm
