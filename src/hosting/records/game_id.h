#pragma once

// The settings' `game_id` of each mini-game. The games' scenes are listed in this order.
namespace mm::game_id {

inline constexpr int kTileMatch = 1;
inline constexpr int kMergeShooter = 2;
inline constexpr int kBlockPlacement = 3;
inline constexpr int kPipeConnect = 4;
inline constexpr int kColumnDrop = 5;
inline constexpr int kFlood = 6;
inline constexpr int kCardMatch = 7;
inline constexpr int kConnectDots = 8;

}  // namespace mm::game_id
