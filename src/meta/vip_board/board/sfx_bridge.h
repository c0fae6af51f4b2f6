#pragma once

#include <vector>

#include "home/audio/generic_sfx_manager.h"

namespace mm {

// The board's sound bank, which the die, the ball, the tiles, the pop-ups and the leaderboard play
// through. It is silent while the player has sound effects off.
class SFXBridge : public GenericSfxManager {
 public:
  // The dash clips rise with the hops left; a dash has ten at most, and the landing one more.
  static constexpr int kDashClipCount = 11;

  void PlayCubeSfx(int index);
  void PlayRegularTileSfx(int remaining);
  void PlayDashTileSfx(int remaining);
  void PlayBallChargeSfx() { PlayEffect("vip_board/ball_charge"); }
  void PlayGiftBagSfx() { PlayEffect("vip_board/gift_bag"); }
  void PlayCashTileSfx() { PlayEffect("vip_board/cash_tile"); }
  void PlayCashGunSfx() { PlayEffect("vip_board/cash_gun"); }
  void PlaySpawnCashTileSfx() { PlayEffect("vip_board/spawn_cash_tile"); }
  void PlayActiveX2Sfx() { PlayEffect("vip_board/active_x2"); }
  void PlayCollectMilestoneSfx() { PlayEffect("vip_board/collect_milestone"); }
  void PlayMilestoneAppearSfx() { PlayEffect("vip_board/milestone_appear"); }
  void PlayBallAppearSfx() { PlayEffect("vip_board/ball_appear"); }
  void PlayOpenLeaderboardSfx() { PlayEffect("vip_board/open_leaderboard"); }
  void PlayVipItemSfx() { PlayEffect("vip_board/vip_item"); }
  void PlayVipItemX2Sfx() { PlayEffect("vip_board/vip_item_x2"); }
  void PlayDashTextSfx() { PlayEffect("vip_board/dash_text"); }
  void PlayVipCardItemSfx() { PlayEffect("vip_board/vip_card_item"); }
  void PlayBoardAppearSfx() { PlayEffect("vip_board/board_appear"); }

  int GetRandomTileSfx(int length) const;

 private:
  static std::vector<Sound> DashClips();
  // Plays nothing for an index outside the list.
  void PlayFrom(const std::vector<Sound>& clips, int index);

  const std::vector<Sound> _cubeSfx{"vip_board/cube_1", "vip_board/cube_2", "vip_board/cube_3"};
  const std::vector<Sound> _regularTile{"vip_board/tile_hop_1", "vip_board/tile_hop_2",
                                        "vip_board/tile_hop_3", "vip_board/tile_land"};
  const std::vector<Sound> _dashTile = DashClips();
};

}  // namespace mm
