#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/settings/player_rank.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class UIBadge;

// A player's picture on the small standings; it moves from place to place.
class VipSmallLeaderboardPlayer : public Node {
 public:
  static constexpr float kMoveSeconds = 0.5f;

  // Without a web address it shows the stand-in picture.
  void SetData(const std::string& pictureAddress, int userId, bool isOwn = false);
  void UpdatePlace(int place, Node& anchor);
  void PlayPlayerHitAnimation();
  void HidePlayer() { SetActive(false); }
  int CurrentPlace() const { return _currentPlace; }

 private:
  void Build() override;

  Ref<UIBadge> _profileImage;
  Ref<Animator> _animator;
  int _currentPlace = -1;
};

// The standings that stay on the board: the first three and a marker of the player's own place.
class VipSmallLeaderboard : public Node {
 public:
  static constexpr int TOP_PLAYERS = 3;
  static constexpr int kPlaces = 20;

  void SetSmallLeaderboardData(const std::vector<PlayerRank>& players, bool isInit);
  void SetLeaderboardTitleById(int loungeId);
  void PlayPlayerHitAnimation();
  VipSmallLeaderboardPlayer& OwnMarker() const { return *_myPlayer; }

 private:
  void Build() override;

  std::array<Ref<VipSmallLeaderboardPlayer>, TOP_PLAYERS> _smallPlayers;
  Ref<VipSmallLeaderboardPlayer> _myPlayer;
  std::vector<Ref<Node>> _bottomRanks;
  std::vector<Ref<Node>> _allRanks;
  Ref<Image> _titleImage;
};

}  // namespace mm
