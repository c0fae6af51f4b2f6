#pragma once

#include <functional>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Image;
class SmallGiftsOutline;
class Text;
class UIBadge;

// One row of the full VIP leaderboard: place, picture, name, VIP cards and the place's prize.
class VipLeaderboardPlayer : public Node {
 public:
  enum class Panels { RegularPanel = 0, MyPlayerPanel = 1 };
  static constexpr int kShownNameLength = 12;
  static constexpr int kHideMs = 500;

  // Rows of the first three places wear the panel of their place.
  explicit VipLeaderboardPlayer(int rowIndex) : _rowIndex(rowIndex) {}

  void SetPlayerData(const PlayerRank& player, const Tournament& tournament,
                     std::function<void()> openChangeNamePopup);
  void OpenProfile();
  Task<> HidePlayer();
  bool IsMyPlayer() const { return isMyPlayer; }
  Animator& RowAnimator() const { return *_animator; }

 private:
  void Build() override;
  void SetReward(const Reward& reward);
  void HideRewards();
  static std::string CashSize(int amount);

  int _rowIndex;
  Ref<Image> _panel;
  Ref<UIBadge> _profilePicture;
  Ref<Text> _name, _place, _collectableAmount;
  Ref<Button> _openProfileButton;
  Ref<Node> _cash, _card, _doubleRewards, _unlimitedCards;
  Ref<Image> _cashImage, _cardImage;
  Ref<Text> _cashAmount, _unlimitedAmount;
  Ref<SmallGiftsOutline> _gift;
  Ref<Animator> _animator;
  bool isMyPlayer = false;
  PlayerRank currentPlayer;
  int rewardIndex = -1;
  std::function<void()> _openChangeNamePopup;
};

}  // namespace mm
