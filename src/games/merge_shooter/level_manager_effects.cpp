#include "games/common/game_root.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/sound_manager.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/tile_art.h"
#include "games/merge_shooter/views/tile_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm::merge_shooter {
namespace {

using Misc = VuzizUdezuzo_SoundManager::Misc;

constexpr float kCreditSeconds = 0.5f;
constexpr float kFrameSeconds = 0.6f;
constexpr float kComboSeconds = 1;

}  // namespace

void VuzizUdezuzo_LevelManager::ShowCracks(const std::vector<GlassCrack>& cracks) {
  for (const GlassCrack& crack : cracks) {
    Get<VuzizUdezuzo_SoundManager>().PlayGlassSFX(crack.livesLeft);
    Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
    kit::Burst(view->Effects(), view->GlobalPositionOf(crack.square), {0.75f, 0.93f, 1, 1},
               0.6f * kCellSize);
  }
  if (!cracks.empty()) view->Sync();
}

void VuzizUdezuzo_LevelManager::ShowCameraHits(const std::vector<int>& cameraIds) {
  for (const int id : cameraIds) {
    ++_flights;
    FlyFrame(id);
  }
}

Task<> VuzizUdezuzo_LevelManager::FlyFrame(int cameraId) {
  Get<VuzizUdezuzo_SoundManager>().PlayCameraSFX(0);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  // The board has settled already, so the camera is where its view shows it now.
  VuzizUdezuzo_TileScript* camera = view->TileOf(cameraId);
  const Vec2 from = camera ? camera->GlobalPosition() : view->GlobalPosition();
  if (camera) kit::Bump(*camera, 0.15f);
  Image& frame = kit::Picture(root, "merge_shooter/photo_frame", {.width = 0.6f * kCellSize});
  frame.SetGlobalPosition(from);
  frame.SetSortOrder(game_order::kFlying);
  Animate(frame).RotateBy(-30, kFrameSeconds);
  const std::optional<int> goal = game.goals().CameraGoal();
  if (goal) co_await kit::FlyTo(frame, GoalOf(*goal).GlobalPosition(), kFrameSeconds);
  frame.Destroy();
  --_flights;
  if (const std::optional<GoalCredit> credit = game.CountFrame(cameraId)) {
    root.Hud().UpdateGoal(credit->goal, -1, false, true);
  }
  view->Sync();
}

void VuzizUdezuzo_LevelManager::ShowCredits(const std::vector<GoalCredit>& credits) {
  for (const GoalCredit& credit : credits) {
    const VuzizUdezuzo_TileScript* tile = view->TileOf(credit.tileId);
    const Vec2 from = tile ? tile->GlobalPosition() : view->GlobalPosition();
    ++_flights;
    FlyCredit(credit, from, FaceOf(game.goals().Numbers()[credit.goal], TileType::Basic));
  }
}

Task<> VuzizUdezuzo_LevelManager::FlyCredit(GoalCredit credit, Vec2 from, std::string face) {
  Image& token = kit::Picture(root, face, {.width = 0.7f * kTileSize, .height = 0.7f * kTileSize});
  token.SetGlobalPosition(from);
  token.SetSortOrder(game_order::kFlying);
  co_await kit::FlyTo(token, GoalOf(credit.goal).GlobalPosition(), kCreditSeconds);
  token.Destroy();
  --_flights;
  root.Hud().UpdateGoal(credit.goal, -1, false, true);
}

void VuzizUdezuzo_LevelManager::ShowCombo(int earned) {
  if (earned < 2) return;
  const bool big = earned > 2;
  Get<VuzizUdezuzo_SoundManager>().PlayMiscSFX(big ? Misc::BigCombo : Misc::Combo);
  Text& text =
      kit::Label(view->Effects(), big ? "Amazing!" : "Great!", kit::GoldText(big ? 96 : 84));
  text.SetSortOrder(game_order::kFlying);
  kit::PopIn(text);
  Animate(text).MoveBy({0, kCellSize}, kComboSeconds).SetEase(Ease::OutQuad);
  Animate(text).FadeTo(0, kComboSeconds).SetEase(Ease::InQuint).OnComplete([text = Ref(&text)] {
    if (text) text->Destroy();
  });
}

Node& VuzizUdezuzo_LevelManager::GoalOf(int goal) const {
  if (const Ref<GameGoalContainerManager> goals = root.Hud().ActiveGoalContainer()) {
    return goals->GetGoalTransform(goal);
  }
  return root.Hud();
}

}  // namespace mm::merge_shooter
