#pragma once

#include <functional>
#include <vector>

#include "core/settings/board_system_dto.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "meta/vip_board/board/board_layouts.h"

namespace mm {

class BoardDecorationsController;
class BoardTileView;
class SFXBridge;

// What a layout holds: its tiles in walking order, tile i showing the spot of order i + 1.
struct LevelWarehouse {
  std::vector<Ref<BoardTileView>> tiles;
  std::vector<BoardSpot> LevelTiles;
  Ref<SFXBridge> SfxBridge;
  Ref<Animator> appearAnimator;
};

// The layout of one board in world units: the walkway, its tiles and the props inside the ring.
class LevelService : public Node {
 public:
  LevelService(int boardId, bool usePreviousBoard)
      : _boardId(boardId), _usePreviousBoard(usePreviousBoard) {}

  void SetUiCanvas(Node& canvas);
  void SetSfxBridge(SFXBridge& sfxBridge);
  void SetVipCardAnimationCallback(const std::function<void()>& action);
  void PlayAppearAnimation() { _levelWarehouse.appearAnimator->SetTrigger("Appear"); }
  // Poses the layout before its appearance, with every tile still out of sight.
  void ActiveAppearAnimator() { _levelWarehouse.appearAnimator->Scrub("Appear", 0); }

  LevelWarehouse& Warehouse() { return _levelWarehouse; }
  BoardDecorationsController& DecorationsController() const { return *_boardDecorationsController; }
  // What the camera may show.
  const Rect& Floor() const { return _layout.floor; }

 private:
  void Build() override;
  void SetBoardTiles();
  void DefineAppearClip();

  int _boardId;
  bool _usePreviousBoard;
  BoardLayout _layout;
  LevelWarehouse _levelWarehouse;
  Ref<BoardDecorationsController> _boardDecorationsController;
};

}  // namespace mm
