#pragma once

#include "core/settings/player_rank.h"
#include "engine/scene/node.h"
#include "meta/events/leaderboard_screen/row_place.h"

namespace mm {

class BadgeWithFlag;
class Image;
class Text;

// One row of the leaderboard tab: place, badge with flag, name and disco balls.
class LeaderboardPlayer : public Node {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 220;

  void SetPlayerData(const PlayerRank& row);
  void SetName(const std::string& name);
  void OnClick();
  bool IsMyPlayer() const { return isMyPlayer; }

 protected:
  void Build() override;

 private:
  Ref<BadgeWithFlag> badge;
  Ref<Image> panel;
  Ref<Text> playerName, discoBallAmount;
  RowPlace place;
  bool isMyPlayer = false;
  PlayerRank currentPlayer;
};

}  // namespace mm
