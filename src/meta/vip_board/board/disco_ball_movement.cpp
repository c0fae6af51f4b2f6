/*
 * Puts the ball at the tile it is leaving and starts the hop in that tile's direction; the hop
 * clip itself carries the ball onward and calls OnLand.
 */
#include "meta/vip_board/board/disco_ball_movement.h"

#include "engine/core/waits.h"
#include "meta/vip_board/board/board_tile_view.h"

namespace mm {

void DiscoBallMovement::SetPosition(Vec2 position) { Node::SetPosition(position); }

Task<> DiscoBallMovement::Move(Ref<BoardTileView> tile, bool playDashAnimation,
                               bool playLandAnimation) {
  // OnLand reports these flags when the hop ends, so they are stored before it starts.
  _dashAnimation = playDashAnimation;
  _landAnimation = playLandAnimation;
  co_await WaitFrames();
  if (!tile) co_return;
  SetPosition(tile->Position() + Vec2{0, 1});
  // The names built here must match DefineClips, where a landing dash ends in "Land" without an
  // underscore.
  const std::string direction(BoardTileWarehouse::DirectionName(tile->TileWarehouse().Direction));
  if (playDashAnimation) {
    _animator->Play("Dash-" + direction + (playLandAnimation ? "Land" : ""));
  } else {
    _animator->SetTrigger("Trigger_" + direction + (playLandAnimation ? "_Land" : ""));
  }
}

Task<> DiscoBallMovement::PlayChargeAnimation() {
  _animator->Play("discoball_charge");
  co_await WaitMs(kChargeMs);
}

void DiscoBallMovement::PlayAppearDiscoball() {
  SetActive(true);
  _animator->SetTrigger("ApearAnimation");
}

}  // namespace mm
