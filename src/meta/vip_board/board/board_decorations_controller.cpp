/*
 * Places the props and the x2 sign of the board, and answers landings with a prop animation, a
 * sound and a delayed reward pop-up. A landing comes in through OnDecorTileStepped, which maps the
 * reward to a decoration type; that mapping also starts the sound and the pop-up. The type minus
 * one is the index of the prop's view, so the order of the props must match the enum. The canvas
 * and the sound bridge are set from outside, and no pop-up appears without both.
 */
#include "meta/vip_board/board/board_decorations_controller.h"

#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "core/logging/wexa_logger.h"
#include "kit/kit.h"
#include "meta/vip_board/board/board_layouts.h"
#include "meta/vip_board/board/gift_bag_reward.h"
#include "meta/vip_board/board/sfx_bridge.h"

namespace mm {
namespace {

using RewardKind = BoardTileWarehouse::RewardTypeEnum;

constexpr float kPropHeight = 210;

}  // namespace

void BoardDecorationView::Build() {
  Node& face = kit::Group(*this, {.name = "Decoration"});
  // Undoes the canvas-to-world factor, so the children below can be laid out in canvas units.
  face.SetUnitScale(1 / kCanvasPerWorldUnit);
  kit::Picture(face, "vip_board/plinth", {.at = {0, -40}, .width = 240});
  Node& prop = kit::Picture(face, _prop, {.at = {0, 70}, .height = kPropHeight});
  _animator = Make<Animator>();
  _animator->Define("Decoration_Idle",
                    Clip(2.4f).Rotation(prop, {{0, -4}, {1.2f, 4}, {2.4f, -4}}).Loop());
  // An empty clip for the prop without idle motion, so that "Active" has something to go on to.
  _animator->Define("Decoration_Rest", Clip());
  // Squash, stretch and settle, with a hop from 70 to 130. It ends on the scale and height the
  // prop was placed with, so the next clip starts without a jump.
  _animator->Define("Active", Clip(0.8f)
                                  .ScaleXY(prop, {{0, {1, 1}},
                                                  {0.1f, {1.2f, 0.8f}},
                                                  {0.3f, {0.85f, 1.25f}},
                                                  {0.5f, {1.05f, 0.95f}},
                                                  {0.8f, {1, 1}}})
                                  .Y(prop, {{0, 70}, {0.3f, 130}, {0.55f, 70}})
                                  .Then(_idleAnimation ? "Decoration_Idle" : "Decoration_Rest"));
}

void BoardDecorationView::OnStart() {
  if (_idleAnimation) _animator->Play("Decoration_Idle");
}

void BoardDecorationsController::Build() {
  const std::vector<Sprite> props{"vip_board/cash_gun", "vip_board/crown", "vip_board/gift_bag"};
  // Stops at the shorter list, so a layout with fewer positions gets fewer props.
  for (std::size_t index = 0; index < props.size() && index < _positions.size(); ++index) {
    // Index 1, the crown, is the one prop without an idle swing.
    auto& view =
        Placed(Add<BoardDecorationView>(props[index], index != 1), {.at = _positions[index]});
    _boardRewardsDecorationViews.push_back(view);
  }
  Node& x2Holder = kit::Group(
      *this,
      {.name = "X2Sign", .at = _positions.empty() ? Vec2{0} : _positions[1] + Vec2{0, 2.4f}});
  // The holder carries the unit scale and the sign is a node inside it, so the clips that scale
  // the sign do not overwrite that factor.
  x2Holder.SetUnitScale(1 / kCanvasPerWorldUnit);
  // The sign itself, which the animations scale, in canvas units.
  _x2Sign = kit::Group(x2Holder);
  kit::Glow(*_x2Sign, kit::Gold.top.WithAlpha(0.7f), {.width = 300});
  kit::Picture(*_x2Sign, "vip_board/x2", {.width = 200});
  _x2Sign->SetActive(false);
  _x2Animator = Make<Animator>();
  _x2Animator->Define("x2_off", Clip().Active(*_x2Sign, 0, false));
  _x2Animator->Define(
      "x2_on",
      Clip(0.5f).Active(*_x2Sign, 0, true).Scale(*_x2Sign, kit::PopKeys(0, 0.5f)).Then("x2_idle"));
  _x2Animator->Define("x2_idle", Clip(1.4f).Scale(*_x2Sign, kit::PulseKeys(0, 1.4f, 0.08f)).Loop());
  // The first "x2_on" is the parameter that StartX2Animation sets, the last is the clip it leads
  // to. That clip pops the sign up and goes on to the pulsing idle.
  _x2Animator->When("x2_on", 1, "x2_on");
}

void BoardDecorationsController::StartX2Animation() {
  _x2Animator->SetBool("x2_on", true);
  if (_sfxBridge) _sfxBridge->PlayActiveX2Sfx();
}

void BoardDecorationsController::OnDecorTileStepped(RewardKind rewardType, int spotOrder) {
  // Called for its effects as well as its result, so it runs even if no prop will move.
  const BoardDecorationType decoration = GetDecorationTypeByReward(rewardType, spotOrder);
  // A VipCard landing maps to the crown but does not animate it.
  const bool animates =
      rewardType == RewardKind::Gift || decoration == BoardDecorationType::CashGun;
  // Gift is 3 and gives index 2, the gift bag; None gives -1, which the range check turns away.
  const int index = static_cast<int>(decoration) - 1;
  if (animates && index >= 0 && index < std::ssize(_boardRewardsDecorationViews)) {
    if (auto& view = _boardRewardsDecorationViews[index]) view->PlayAnimation();
  }
}

// Starts the sound and the pop-up on the way, so call it once per landing. `spotOrder` counts from
// 1.
BoardDecorationType BoardDecorationsController::GetDecorationTypeByReward(RewardKind rewardType,
                                                                          int spotOrder) {
  IBoardService& board = *Get<DataManager>().boardService;
  switch (rewardType) {
    case RewardKind::VipCard:
      return BoardDecorationType::Vip;
    case RewardKind::CashGun:
      // Not awaited, so the pop-up waits out its delay while the prop animates.
      SetRewardInstance(board.GetRewardBySpotOrder(spotOrder), kCashGunDelayMs);
      if (_sfxBridge) _sfxBridge->PlayCashGunSfx();
      return BoardDecorationType::CashGun;
    case RewardKind::Gift: {
      if (_sfxBridge) _sfxBridge->PlayGiftBagSfx();
      const auto reward = board.GetRewardBySpotOrder(spotOrder);
      // A missing reward is logged, yet the pop-up still opens and receives the empty value.
      if (!reward) {
        AppLog::ToFirebase(*this,
                           "Vip bag reward exception. Tile index: " + std::to_string(spotOrder));
      }
      SetRewardInstance(reward, kGiftDelayMs);
      return BoardDecorationType::Gift;
    }
    default:
      return BoardDecorationType::None;
  }
}

Task<> BoardDecorationsController::SetRewardInstance(std::optional<BoardReward> reward,
                                                     int delayMs) {
  co_await WaitMs(delayMs);
  // Checked after the wait and not before, since the board may have been closed in the meantime.
  if (!_uiCanvas || !_sfxBridge) co_return;
  _uiCanvas->Add<GiftBagReward>().SetRewardData(*_sfxBridge, reward);
}

}  // namespace mm
