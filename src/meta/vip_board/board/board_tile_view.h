/*
 * Declares a board tile that keeps its spot's kind, its nodes and two animators, one for the tile
 * and one for the amount floating over it. The direction is fixed at construction, the spot
 * arrives through SetTileData, and the canvas, sounds and hit action are set from outside before
 * the ball's first hit.
 */
#pragma once

#include <functional>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "meta/vip_board/board/board_tile_warehouse.h"
#include "meta/vip_board/board/sfx_bridge.h"

namespace mm {

class Image;
class ParticleEmitter;

class Text;

// One tile of the ring, in world units. It shows its spot's kind, reacts to the ball and shows
// what the spot paid.
class BoardTileView : public Node {
 public:
  // The direction comes from the layout and picks the arrow of a dash tile.
  explicit BoardTileView(BoardTileWarehouse::DirectionEnum direction) {
    _boardTileWarehouse.Direction = direction;
  }

  void SetTileData(SPOT_TYPES spotType, bool isLandOn, int order);
  void OnStep(bool isLastStep);
  void OnStepOut() {}
  void TileHit(bool isLastStep, BoardTileView& previousTile);
  void SetIdleAnimationByTYpe();
  void SetRewardAmount();
  void SetCorrectAmount(Text& text, bool isDoubled, int amount);
  Task<> SetRewardInstance(int delayMs);
  void CheckForSpawn();

  // Called by the tile's animations.
  void PlayCashSpawn();
  // Does nothing while no action is set.
  void InvokeLeaderboardPlayerHitAnimation();

  void SetUiCanvas(Node& canvas) { _uiCanvas = canvas; }
  void SetPlayHitAction(std::function<void()> action) {
    PlayPlayerHitAnimation = std::move(action);
  }
  void SetSfxBridge(SFXBridge& sfxBridge) { _sfxBridge = sfxBridge; }

  int Order() const { return _order; }
  bool IsLandOn() const { return _isLandOn; }
  Image& SpriteRenderer() const { return *_spriteRenderer; }
  const BoardTileWarehouse& TileWarehouse() const { return _boardTileWarehouse; }
  // Valid only after Build, like SpriteRenderer.
  Animator& TileAnimator() const { return *_tileAnimator; }

  std::function<void()> PlayPlayerHitAnimation;

 private:
  void Build() override;
  void DefineClips();
  void DefineAmountClips();
  void SetTileVisuals();
  void KeepOnScreen(Text& amount);
  std::string GetAnimationByTile(bool isLastStep);
  Sprite IconOf() const;

  // Direction outlives a change of spot; the two types are rewritten by SetTileData.
  BoardTileWarehouse _boardTileWarehouse;
  Ref<Node> _face;
  Ref<Image> _spriteRenderer, _icon;
  Ref<ParticleEmitter> _ps;
  Ref<Text> _cashAmount, _cardAmount;
  Ref<Animator> _tileAnimator, _amountAnimator;
  // Canvas and sounds may be unset; the tile then skips reward popups and sound effects.
  Ref<Node> _uiCanvas;
  Ref<SFXBridge> _sfxBridge;
  // The spot's key for looking up its reward in the board service.
  int _order = 0;
  bool _isLandOn = false;
};

}  // namespace mm
