#pragma once

#include "engine/core/object.h"
#include "meta/vip_board/board/board_tile_warehouse.h"
#include "meta/vip_board/board/board_warehouse.h"

namespace mm {

class BoardTileView;
class DiceController;
class VipScreenService;

namespace vip {

// Plays the board screen: lays out the week's board, walks the ball through every roll and dash,
// gives the screen back, and runs the week's welcome and the first visit's tutorial.
class BoardService : public Object {
 public:
  static constexpr int kRollOfOneReleaseMs = 1000;
  static constexpr int kMoveUpDelayMs = 1000;
  static constexpr int kDashBannerDelayMs = 50;
  static constexpr int kDashBannerMs = 950;

  BoardService(BoardWarehouse warehouse, DiceController& diceController,
               VipScreenService& screenService)
      : _boardWarehouse(std::move(warehouse)),
        _diceController(diceController),
        _vipScreenService(screenService) {}

  static int GetDelayByTileType(BoardTileWarehouse::RewardTypeEnum rewardType);
  // The board that a week is played on: its own, if it can be drawn, else the live one.
  static int BoardToLayOut(const Tournament* week, int liveBoardId);

  void OnDiceRolled(int steps);
  void OnDiscoBallLanded(bool isLastStep, bool isDash);
  void LockScreen();
  void AppearAnimationDone();
  void WelcomePopupClosed();
  void OnboardingStep(int step);

  const BoardWarehouse& Warehouse() const { return _boardWarehouse; }

 private:
  void OnStart() override;
  void SetBoardByLevel(int boardId);
  void CheckForEndOfVip();
  Task<> PlayDiscoballAppearAnimation();
  Task<> SetOnboarding();
  void UpdateDiscoballAndTilesData(bool isDash);
  Task<> OnCompletedDiceResultMovement();
  BoardTileView& TileAt(int index) const;
  int TileCount() const;

  BoardWarehouse _boardWarehouse;
  Ref<DiceController> _diceController;
  Ref<VipScreenService> _vipScreenService;
  TournamentPtr _previousTournament;
};

}  // namespace vip
}  // namespace mm
