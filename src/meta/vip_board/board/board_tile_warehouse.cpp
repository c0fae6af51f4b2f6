/*
 * Translates the board data's spot types into what a tile shows: its kind, its reward and its
 * sprite. The functions keep no state, and the sprite choice builds on the results of the other
 * two.
 */
#include "meta/vip_board/board/board_tile_warehouse.h"

#include <array>
#include <string>

namespace mm {
namespace {

using Tile = BoardTileWarehouse::TileTypeEnum;
using RewardKind = BoardTileWarehouse::RewardTypeEnum;
using Way = BoardTileWarehouse::DirectionEnum;

// The tile sprite of each reward kind; entry 3 is left over.
constexpr std::array kRewardSprites{0, 1, 2, 4, 5, 6};

Sprite TileSprite(int index) { return "vip_board/tile_" + std::to_string(index); }

}  // namespace

Tile BoardTileWarehouse::GetTileType(SPOT_TYPES spot) {
  switch (spot) {
    case SPOT_TYPES::EMPTY:
      return Tile::Basic;
    case SPOT_TYPES::DASH_FORWARD:
      return Tile::Dash;
    // Any spot that is neither empty nor a dash counts as a reward, including types added later.
    default:
      return Tile::Reward;
  }
}

RewardKind BoardTileWarehouse::GetRewardType(SPOT_TYPES spot) {
  switch (spot) {
    case SPOT_TYPES::EMPTY:
    case SPOT_TYPES::DASH_FORWARD:
      return RewardKind::None;
    case SPOT_TYPES::VIP_CARD:
      return RewardKind::VipCard;
    case SPOT_TYPES::VIP_MILESTONE:
      return RewardKind::VipMilestone;
    case SPOT_TYPES::CASH_GUN:
      return RewardKind::CashGun;
    // Despite its name this spot shows as plain cash; only CASH_GUN gives the gun.
    case SPOT_TYPES::PASS_GUN:
      return RewardKind::Cash;
    default:
      return RewardKind::Gift;
  }
}

Sprite BoardTileWarehouse::GetSpriteByType(Tile tile, RewardKind reward, Way direction) {
  switch (tile) {
    case Tile::Dash:
      // The direction's number is part of the picture's name, so reordering that enum changes
      // which arrow is drawn.
      return "vip_board/dash_" + std::to_string(static_cast<int>(direction));
    case Tile::Reward:
      // The reward's number is the index and is not range-checked: value 3 reads entry 4 and gives
      // "vip_board/tile_4". Keep the table in step with the enum.
      return TileSprite(kRewardSprites[static_cast<int>(reward)]);
    case Tile::Basic:
      break;
  }
  return TileSprite(0);
}

std::string_view BoardTileWarehouse::DirectionName(Way direction) {
  switch (direction) {
    case Way::TopLeft:
      return "TopLeft";
    case Way::TopRight:
      return "TopRight";
    case Way::BottomLeft:
      return "BottomLeft";
    case Way::BottomRight:
      break;
  }
  return "BottomRight";
}

}  // namespace mm
