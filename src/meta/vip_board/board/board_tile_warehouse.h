#pragma once

#include <string_view>

#include "core/settings/consts.h"
#include "engine/draw/picture_library.h"

namespace mm {

// What a tile is, by the type of the spot that it shows.
struct BoardTileWarehouse {
  enum class TileTypeEnum { Basic = 0, Reward = 1, Dash = 2 };
  enum class RewardTypeEnum {
    None = 0,
    VipCard = 1,
    VipMilestone = 2,
    CashGun = 3,
    Cash = 4,
    Gift = 5
  };
  // The way to the next tile of the ring, as the board is drawn.
  enum class DirectionEnum { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

  static constexpr int kTileSpriteCount = 7;
  static constexpr int kDashSpriteCount = 4;

  static TileTypeEnum GetTileType(SPOT_TYPES spot);
  static RewardTypeEnum GetRewardType(SPOT_TYPES spot);
  // A dash tile shows its way; any other tile its reward.
  static Sprite GetSpriteByType(TileTypeEnum tile, RewardTypeEnum reward, DirectionEnum direction);
  static std::string_view DirectionName(DirectionEnum direction);

  TileTypeEnum TileType = TileTypeEnum::Basic;
  RewardTypeEnum RewardType = RewardTypeEnum::None;
  DirectionEnum Direction = DirectionEnum::BottomLeft;
};

}  // namespace mm
