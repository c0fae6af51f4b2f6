#pragma once

#include <functional>
#include <optional>

#include "core/settings/gift_box.h"
#include "core/settings/player_rank.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "meta/events/leaderboard_screen/row_place.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class BadgeWithFlag;
class Image;
class Row;
class Text;

// One slot of a row's gift details: a booster, or the gift's cash.
class EventBoosterReward : public Node {
 public:
  void SetBoostrData(int boosterID, int boosterAmount);

 protected:
  void Build() override;

 private:
  Ref<Image> boosterImage;
  Ref<Text> amount;
};

// One player's row of an event's leaderboard: place, badge and flag, name, score and the prize of
// that place, whose gift details open on a tap.
class EventsLeaderboardPlayer : public Node {
 public:
  static constexpr float kWidth = 1080;
  static constexpr float LEADERBOARD_PLAYER_HEIGHT = 220;

  void SetPlayerData(const PlayerRank& player, const Tournament& tournament, Sprite goalIcon,
                     std::function<void()> openChangeName, float timeToVisibility, int teamid);
  void ToggleGiftInfoBox(bool toOpen);
  void OnClick();
  bool IsMyPlayer() const { return isMyPlayer; }
  const PlayerRank& CurrentPlayer() const { return currentPlayer; }

 protected:
  void Build() override;

 private:
  void BuildRewardCell(Node& panel);
  void BuildGiftInfo(Node& panel);
  void SetRewardCell(const Tournament& tournament);
  void SetGiftDetails(int giftId);
  void SlideIn(float seconds);

  Ref<Node> playerContent, giftInfo6, giftInfo7, closeGiftInfoButton, _infinityCards;
  Ref<Image> panel, flag, itemToCollectImage, cashImage, giftImage, packImage, cardImage,
      doubleRewards;
  Ref<BadgeWithFlag> badge;
  Ref<Text> playerName, cellectableAmount, cashAmount, _infinityAmount;
  RowPlace place;
  PlayerRank currentPlayer;
  int _teamId = -1;
  int rewardIndex = -1;
  bool isMyPlayer = false;
  std::optional<GiftBox> giftBox;
  std::function<void()> _openChangeName;
};

}  // namespace mm
