/*
 * Builds one tile, dresses it for its spot and plays its answer to the ball. SetTileData turns a
 * spot type into a tile and reward kind, from which the sprite, icon and idle clip follow. When
 * the ball arrives, TileHit first lets the tile behind it recover, then picks this tile's clip;
 * picking it also starts the sound and fills in the amount. What a spot paid is read from the
 * board service by the spot's order.
 */
#include "meta/vip_board/board/board_tile_view.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "kit/kit.h"
#include "meta/vip_board/board/board_layouts.h"
#include "meta/vip_board/board/gift_bag_reward.h"
#include "meta/vip_board/board/sfx_bridge.h"

namespace mm {
namespace {

using RewardKind = BoardTileWarehouse::RewardTypeEnum;
using TileKind = BoardTileWarehouse::TileTypeEnum;

// Canvas units: 250 / 120 is about 2.08 world units, while neighbours in the layout stand 1 apart
// across.
constexpr float kTileWidth = 250;
// The middle of the tile's top face lies above the middle of its picture.
constexpr float kTopFaceLift = 16;
// Only the height is set for the icon picture, so icons of different shapes stand equally tall.
constexpr float kIconHeight = 96;
// How far a floating amount keeps from the screen's side, in canvas units.
constexpr float kAmountMargin = 24;

}  // namespace

void BoardTileView::Build() {
  _face = kit::Group(*this, {.name = "TileFace"});
  // Lets everything under the face be sized in canvas units although the tile itself is placed in
  // world units.
  _face->SetUnitScale(1 / kCanvasPerWorldUnit);
  // Lowered by the lift, so that the tile's own position is the middle of its top face, where the
  // ball and icon belong.
  _spriteRenderer = kit::Picture(*_face, {}, {.at = {0, -kTopFaceLift}, .width = kTileWidth});
  _icon = kit::Picture(*_face, {}, {.at = {0, 44}, .height = kIconHeight, .active = false});
  _ps = _face->Add<ParticleEmitter>(ParticleSettings{.sprites = {"kit/spark"},
                                                     .colors = {kit::Gold.top, kWhite},
                                                     .burst = 14,
                                                     .lifetime = {0.4f, 0.7f},
                                                     .size = {18, 36},
                                                     .speed = {160, 320},
                                                     .direction = {20, 160},
                                                     .gravity = {0, -500},
                                                     .playOnStart = false});
  // Both amounts start hidden; the amount clips show them, move them and hide them again.
  _cashAmount = kit::Label(*_face, "", kit::GoldText(64), {.at = {0, 150}, .active = false});
  _cardAmount = kit::Label(*_face, "", kit::TitleText(64), {.at = {0, 150}, .active = false});
  _tileAnimator = Make<Animator>();
  _amountAnimator = Make<Animator>();
  // Must come last, as the clips take the picture, icon, labels and animators made above.
  DefineClips();
}

// Can be called again to give the tile another spot. The direction is left as the constructor set
// it, and the nodes from Build must exist.
void BoardTileView::SetTileData(SPOT_TYPES spotType, bool isLandOn, int order) {
  _order = order;
  _isLandOn = isLandOn;
  _boardTileWarehouse.TileType = BoardTileWarehouse::GetTileType(spotType);
  _boardTileWarehouse.RewardType = BoardTileWarehouse::GetRewardType(spotType);
  SetTileVisuals();
}

void BoardTileView::SetTileVisuals() {
  const BoardTileWarehouse& tile = _boardTileWarehouse;
  _spriteRenderer->SetSprite(
      BoardTileWarehouse::GetSpriteByType(tile.TileType, tile.RewardType, tile.Direction));
  const Sprite icon = IconOf();
  // A spot without a reward has an empty sprite name, which hides the icon instead of setting an
  // empty picture.
  _icon->SetActive(!icon.empty());
  if (!icon.empty()) _icon->SetSprite(icon);
  SetIdleAnimationByTYpe();
}

Sprite BoardTileView::IconOf() const {
  switch (_boardTileWarehouse.RewardType) {
    case RewardKind::VipCard:
      return "vip_board/vip_card";
    case RewardKind::VipMilestone:
      return "vip_board/crown";
    case RewardKind::CashGun:
      return "vip_board/cash_gun";
    case RewardKind::Cash:
      return "icons/cash";
    case RewardKind::Gift:
      return "vip_board/gift_bag";
    case RewardKind::None:
      break;
  }
  return {};
}

// Plain tiles get the plain sprite again; reward and dash tiles keep theirs.
void BoardTileView::OnStep(bool /*isLastStep*/) {
  if (_boardTileWarehouse.TileType == TileKind::Basic) {
    _spriteRenderer->SetSprite(BoardTileWarehouse::GetSpriteByType(
        TileKind::Basic, RewardKind::None, _boardTileWarehouse.Direction));
  }
}

void BoardTileView::TileHit(bool isLastStep, BoardTileView& previousTile) {
  // Runs before this tile's trigger and acts on the tile the ball has left, bringing back an icon
  // its hit clip shrank away.
  previousTile.CheckForSpawn();
  _tileAnimator->SetTrigger(GetAnimationByTile(isLastStep));
  // Stopping first makes the burst start afresh even if the last one is still in the air.
  _ps->Stop(true);
  _ps->Play();
}

// Has side effects, so call it once per hit: it plays sounds, writes the amount and may add a
// reward to the canvas. The amount is written before the clip's name is returned, so the label is
// ready when the clip shows it.
std::string BoardTileView::GetAnimationByTile(bool isLastStep) {
  switch (_boardTileWarehouse.RewardType) {
    case RewardKind::VipCard:
      // Cards are paid out only where the ball stops; milestones and cash below react to a passing
      // ball as well.
      if (!isLastStep) return "hit";
      // Not awaited: the clip starts while the reward runs on its own.
      SetRewardInstance(0);
      return "hit_card";
    case RewardKind::VipMilestone:
      if (_sfxBridge) _sfxBridge->PlayCollectMilestoneSfx();
      SetRewardAmount();
      return "hit_cardSpecial";
    case RewardKind::Cash:
      if (_sfxBridge) _sfxBridge->PlayCashTileSfx();
      SetRewardAmount();
      return "hit_money";
    default:
      return "hit";
  }
}

void BoardTileView::CheckForSpawn() {
  switch (_boardTileWarehouse.RewardType) {
    case RewardKind::Cash:
      _tileAnimator->SetTrigger("spawn");
      break;
    case RewardKind::VipMilestone:
      _tileAnimator->SetTrigger("spawn_cardSpecial");
      if (_sfxBridge) _sfxBridge->PlayMilestoneAppearSfx();
      break;
    default:
      _tileAnimator->SetTrigger("leave_tile");
  }
}

void BoardTileView::SetIdleAnimationByTYpe() {
  switch (_boardTileWarehouse.RewardType) {
    case RewardKind::VipMilestone:
      _tileAnimator->Play("card_special_idle");
      break;
    case RewardKind::Cash:
      _tileAnimator->Play("cash_idle");
      break;
    default:
      _tileAnimator->Play("Tile_glowless");
  }
}

// Leaves both labels as they were if the spot has no reward or one of another type.
void BoardTileView::SetRewardAmount() {
  const auto reward = Get<DataManager>().boardService->GetRewardBySpotOrder(_order);
  if (!reward) return;
  const bool isDoubled = Get<DataManager>().boardService->RewardsMultiplier();
  if (reward->Type == REWARD_TYPE::VIP_CARD)
    SetCorrectAmount(*_cardAmount, isDoubled, reward->Amount);
  if (reward->Type == REWARD_TYPE::CASH) SetCorrectAmount(*_cashAmount, isDoubled, reward->Amount);
}

void BoardTileView::SetCorrectAmount(Text& text, bool isDoubled, int amount) {
  // An amount of 5 reads "+5", or "+10" while rewards are doubled.
  text.SetText("+" + std::to_string(isDoubled ? amount * 2 : amount));
  KeepOnScreen(text);
}

// A tile at the screen's edge floats its amount up beside it, inside the screen.
void BoardTileView::KeepOnScreen(Text& amount) {
  // Clears the shift of an earlier call, which would otherwise be measured as part of the bounds.
  amount.SetX(0);
  const Rect bounds = amount.GlobalBounds();
  const Rect screen = Display().CanvasRect().Grown(-kAmountMargin);
  // At most one side normally sticks out. With the screen's inner edge at 24 and the text starting
  // at 10, the shift is 14 to the right; text past the right edge gives a negative shift.
  const float shift =
      std::max(screen.min.x - bounds.min.x, 0.f) - std::max(bounds.max.x - screen.max.x, 0.f);
  if (shift == 0) return;
  const Node& parent = *amount.Parent();
  const Vec2 center = bounds.Center();
  // The shift is in screen terms but X is local to the face, so two points are converted and
  // subtracted, which cancels the offset and leaves only the scale.
  amount.SetX(parent.ToLocal(center + Vec2(shift, 0)).x - parent.ToLocal(center).x);
}

Task<> BoardTileView::SetRewardInstance(int delayMs) {
  // Read before the wait, so the reward shown is the one known at the hit, not one that replaced
  // it during the delay.
  const auto reward = Get<DataManager>().boardService->GetRewardBySpotOrder(_order);
  co_await WaitMs(delayMs);
  // Checked after the wait, since either may be unset by then.
  if (!_uiCanvas || !_sfxBridge) co_return;
  std::function<void()> hit;
  // Only cards make the leaderboard's player react; for other rewards the callback stays empty.
  if (reward && reward->Type == REWARD_TYPE::VIP_CARD) hit = PlayPlayerHitAnimation;
  _uiCanvas->Add<GiftBagReward>().SetRewardData(*_sfxBridge, reward, std::move(hit));
}

void BoardTileView::PlayCashSpawn() {
  if (_sfxBridge) _sfxBridge->PlaySpawnCashTileSfx();
}

void BoardTileView::InvokeLeaderboardPlayerHitAnimation() {
  if (PlayPlayerHitAnimation) PlayPlayerHitAnimation();
}

}  // namespace mm
