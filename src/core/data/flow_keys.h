#pragma once

// The preference keys of the level flow.
namespace mm::flow_keys {

inline constexpr const char* kUserGames = "user_games";
inline constexpr const char* kAvailableGames = "available_games";
inline constexpr const char* kNextGameStack = "next_game_stack";
// The game dealt last and not yet won.
inline constexpr const char* kFailedGameId = "failed_game_id";
inline constexpr const char* kFailLevelDoOver = "fail_level_do_over";
inline constexpr const char* kGameBoosters = "game_boosters";
// The game that is to show off the booster just unlocked, and that booster.
inline constexpr const char* kNextBoosterGameId = "next_booster_game_id";
inline constexpr const char* kNewBoosterUnlocked = "new_booster_unlocked";
inline constexpr const char* kLevelsSystem = "levels_system";

}  // namespace mm::flow_keys
