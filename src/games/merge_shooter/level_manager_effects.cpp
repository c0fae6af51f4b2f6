/*
 * Shows what goes with a step on the board: cracking glass, camera frames and goal tokens that fly
 * to the HUD, and combo texts. The flights run as tasks that their callers do not await, so
 * `_flights` goes up before each one starts and down when it lands, and Play waits for zero before
 * it ends the move. Goal counts on the HUD therefore change at landing, not when the step is
 * shown. The combo texts share `activeCombo`, which playComboAnimation sets and waitResetCombo
 * clears half a second later.
 */
#include "games/common/game_root.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/sound_manager.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/combo_text.h"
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
// A combo text shows for half a second, half way from the middle of the board to the shooter,
// below the merges that hang from the top.
constexpr float kComboSeconds = 0.5f;
constexpr float kComboScale = 1.3f;
constexpr int kDoubleMerge = 2;
constexpr int kTripleMerge = 3;
// The combo that entry 0 shows.
constexpr int kFirstCombo = 3;
constexpr std::array<const char*, 2> kComboPictures{"merge_shooter/combo_double",
                                                    "merge_shooter/combo_triple"};

}  // namespace

void VuzizUdezuzo_LevelManager::ShowCracks(const std::vector<GlassCrack>& cracks) {
  for (const GlassCrack& crack : cracks) {
    Get<VuzizUdezuzo_SoundManager>().PlayGlassSFX(crack.livesLeft);
    Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
    kit::Burst(view->Effects(), view->GlobalPositionOf(crack.square), {0.75f, 0.93f, 1, 1},
               0.6f * kCellSize);
  }
  // One Sync after the loop serves the whole list, and an empty list leaves the view alone.
  if (!cracks.empty()) view->Sync();
}

void VuzizUdezuzo_LevelManager::ShowCameraHits(const std::vector<int>& cameraIds) {
  for (const int id : cameraIds) {
    // The count goes up here and not in FlyFrame, which only takes it down, so a new caller of
    // FlyFrame must raise it too.
    ++_flights;
    FlyFrame(id);
  }
}

Task<> VuzizUdezuzo_LevelManager::FlyFrame(int cameraId) {
  Get<VuzizUdezuzo_SoundManager>().PlayCameraSFX(0);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  // The board has settled already, so the camera is where its view shows it now.
  VuzizUdezuzo_TileScript* camera = view->TileOf(cameraId);
  // If the view has no tile for this camera, the frame starts from the view's own position
  // instead.
  const Vec2 from = camera ? camera->GlobalPosition() : view->GlobalPosition();
  if (camera) kit::Bump(*camera, 0.15f);
  Image& frame = kit::Picture(root, "merge_shooter/photo_frame", {.width = 0.6f * kCellSize});
  frame.SetGlobalPosition(from);
  frame.SetSortOrder(game_order::kFlying);
  Animate(frame).RotateBy(-30, kFrameSeconds);
  const std::optional<int> goal = game.goals().CameraGoal();
  // With no camera goal there is no flight, and the frame is taken away at once.
  if (goal) co_await kit::FlyTo(frame, GoalOf(*goal).GlobalPosition(), kFrameSeconds);
  frame.Destroy();
  --_flights;
  // The rules count the frame only when it lands. No co_await stands between the decrement and
  // this call, so Play cannot wake on zero flights before the frame is counted.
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

// The arguments are taken by value because the flight can outlast the step whose list held the
// credit.
Task<> VuzizUdezuzo_LevelManager::FlyCredit(GoalCredit credit, Vec2 from, std::string face) {
  Image& token = kit::Picture(root, face, {.width = 0.7f * kTileSize, .height = 0.7f * kTileSize});
  token.SetGlobalPosition(from);
  token.SetSortOrder(game_order::kFlying);
  co_await kit::FlyTo(token, GoalOf(credit.goal).GlobalPosition(), kCreditSeconds);
  token.Destroy();
  --_flights;
  root.Hud().UpdateGoal(credit.goal, -1, false, true);
}

void VuzizUdezuzo_LevelManager::BuildCombos() {
  for (size_t entry = 0; entry < comboImages.size(); ++entry) {
    ComboText& combo = view->Effects().Add<ComboText>(kComboPictures[entry]);
    // Entry 0 becomes Combo3 and entry 1 Combo4, the same numbers that `activeCombo` holds.
    combo.SetName(fmt::format("Combo{}", entry + kFirstCombo));
    combo.SetPosition({0, view->ShooterPosition().y / 2});
    combo.SetScale(kComboScale);
    combo.SetSortOrder(game_order::kFlying);
    comboImages[entry] = combo;
  }
}

void VuzizUdezuzo_LevelManager::playComboAnimation(int comboAmount) {
  // Other amounts, such as 0 or 4, return before the reset, so a text that is showing stays.
  if (comboAmount != kDoubleMerge && comboAmount != kTripleMerge) return;
  // Two absorbed tiles give combo 3, which is entry 0 and Misc sound 0; three give combo 4, entry
  // 1 and sound 1.
  const int combo = comboAmount + 1;
  if (activeCombo == combo) return;
  resetCombos();
  activeCombo = combo;
  Get<VuzizUdezuzo_SoundManager>().PlayMiscSFX(static_cast<Misc>(combo - kFirstCombo));
  if (ComboText* image = comboImages[combo - kFirstCombo].Get()) image->appendtextFadeOut();
  waitResetCombo();
}

void VuzizUdezuzo_LevelManager::changeComboText(int debugCombo) {
  if (!IsPlaying()) return;
  Get<VuzizUdezuzo_SoundManager>().PlayMatchChainSFX(debugCombo);
  // A value of 4 or more passes this test but is turned away by playComboAnimation, so it gives
  // the sound alone, as 0 and 1 do.
  if (debugCombo > 1) playComboAnimation(debugCombo);
}

// Not stopped by a later combo, so a combo that replaces another goes when the first would have.
Task<> VuzizUdezuzo_LevelManager::waitResetCombo() {
  co_await WaitSeconds(kComboSeconds);
  // Until this is -1 again, playComboAnimation drops a repeat of the same combo.
  activeCombo = -1;
  resetCombos();
}

void VuzizUdezuzo_LevelManager::resetCombos() {
  for (const Ref<ComboText>& image : comboImages) {
    // An entry is null until BuildCombos has filled it.
    if (image) image->Reset();
  }
}

Node& VuzizUdezuzo_LevelManager::GoalOf(int goal) const {
  if (const Ref<GameGoalContainerManager> goals = root.Hud().ActiveGoalContainer()) {
    return goals->GetGoalTransform(goal);
  }
  // Without an active goal container the HUD node itself is the target, so the reference is valid
  // for the flights either way.
  return root.Hud();
}

}  // namespace mm::merge_shooter
