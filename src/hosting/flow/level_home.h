#pragma once

#include <optional>
#include <string>

namespace mm {

// The home screen that lies under a level, as the host needs it. The app provides it, so that the
// host knows none of the home's screens or the features that they show.
class LevelHome {
 public:
  virtual ~LevelHome() = default;

  // The backdrop of the party that the player builds; nothing when no home is loaded.
  virtual std::optional<std::string> PartyBackground() const = 0;
  // The game's scene has loaded over the home.
  virtual void Hide() = 0;
  // The game's scene is gone: the home shows again and gives its turns once more.
  virtual void Show() = 0;
  // The player has given the level up, or left it from the quit popup.
  virtual void OnGameQuit() = 0;
  virtual void OnLeftFromQuitPopup() = 0;
  // A won level moves the home's first-play lesson on, before the success screen.
  virtual void OnLevelWon() = 0;
  // The rewards of a won level have been shown; the home flies the stars in.
  virtual void OnRewardsShown(int stars) = 0;
  // While the first-play lesson runs, the player cannot leave the level.
  virtual bool IsInPlayLesson() const = 0;
  virtual void EndPlayLesson() = 0;
  virtual bool IsVipMode() const = 0;
};

}  // namespace mm
