#pragma once

#include <optional>
#include <vector>

#include "core/settings/board_system_dto.h"
#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "meta/vip_board/board/board_tile_warehouse.h"
#include "meta/vip_board/board/sfx_bridge.h"

namespace mm {

enum class BoardDecorationType { None = 0, CashGun = 1, Vip = 2, Gift = 3 };

// A prop beside the ring that celebrates a landing of its kind.
class BoardDecorationView : public Node {
 public:
  BoardDecorationView(Sprite prop, bool idleAnimation)
      : _prop(std::move(prop)), _idleAnimation(idleAnimation) {}

  void PlayAnimation() { _animator->SetTrigger("Active"); }

 private:
  void Build() override;
  void OnStart() override;

  Sprite _prop;
  bool _idleAnimation;
  Ref<Animator> _animator;
};

// The props inside the ring, the x2 sign, and the reward pop-ups of landings on them.
class BoardDecorationsController : public Node {
 public:
  static constexpr int kCashGunDelayMs = 1500;
  static constexpr int kGiftDelayMs = 1100;

  // One position per decoration, in order of `BoardDecorationType` from 1.
  explicit BoardDecorationsController(std::vector<Vec2> positions)
      : _positions(std::move(positions)) {}

  void OnDecorTileStepped(BoardTileWarehouse::RewardTypeEnum rewardType, int spotOrder);
  Task<> SetRewardInstance(std::optional<BoardReward> reward, int delayMs);
  void StartX2Animation();
  // Called by the layout's appear animation at its end.
  void AppearAnimationFinished() { AppearAnimationDone.Raise(); }

  void SetUiCanvas(Node& canvas) { _uiCanvas = canvas; }
  void SetSfxBridge(SFXBridge& sfxBridge) { _sfxBridge = sfxBridge; }
  Animator& X2Animator() const { return *_x2Animator; }

  Event<> AppearAnimationDone;

 private:
  void Build() override;
  BoardDecorationType GetDecorationTypeByReward(BoardTileWarehouse::RewardTypeEnum rewardType,
                                                int spotOrder);

  std::vector<Vec2> _positions;
  std::vector<Ref<BoardDecorationView>> _boardRewardsDecorationViews;
  Ref<Animator> _x2Animator;
  Ref<Node> _x2Sign;
  Ref<Node> _uiCanvas;
  Ref<SFXBridge> _sfxBridge;
};

}  // namespace mm
