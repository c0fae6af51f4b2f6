/*
 * Names the scenes around a level for loading and unloading them. Both sides must use the same
 * constant, as a popup loaded under one name is not unloaded by another.
 */
#pragma once

// The scenes around a level.
namespace mm::level_scenes {

inline constexpr const char* kGamesPort = "GamesPort";
inline constexpr const char* kGameInfo = "GameInfoPopup";
inline constexpr const char* kQuit = "QuitGamePopup";
inline constexpr const char* kBuyBooster = "BuyBoosterPopup";
inline constexpr const char* kLockedBooster = "LockedBoosterPopup";
inline constexpr const char* kBoosterOnboarding = "BoosterOnboarding";
inline constexpr const char* kFailBanner = "LevelFailBanner";
inline constexpr const char* kSuccess = "LevelSuccess";

}  // namespace mm::level_scenes
