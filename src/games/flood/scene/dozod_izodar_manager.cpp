#include "games/flood/scene/dozod_izodar_manager.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "engine/scene/camera.h"
#include "engine/scene/display.h"
#include "games/common/level_lifecycle.h"
#include "games/flood/game_record.h"
#include "games/flood/model/level_building.h"
#include "games/flood/model/level_config_data.h"
#include "games/flood/scene/input_controller.h"
#include "games/flood/scene/level_view_controller.h"
#include "games/flood/views/board_view_controller.h"
#include "games/flood/views/sound_controller.h"
#include "hosting/flow/platform_games.h"

namespace mm::flood {
namespace {

// Levels past the end of the list pass over these, which bring in features.
const std::vector<int> kFeatureLevels{15, 30, 50};
// Room for the board's outline round the tiles, in tiles.
constexpr float kOutlineTiles = 0.25f;

}  // namespace

void DozodIzodarManager::BuildGame() {
  _sounds = Make<SoundController>();
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels, kFeatureLevels);
  _camera = Add<Camera>();
  _camera->SetName("MainCamera");
}

void DozodIzodarManager::OnStart() {
  AlignCamera();
  Display().Resized.Subscribe(*this, [this] { AlignCamera(); });
  StartSequence();
}

Task<> DozodIzodarManager::StartSequence() {
  const std::optional<LevelConfigData> config =
      _lifecycle->Load<LevelConfigData>(Host().GetCurrentGameLevel());
  if (!config) co_return;
  const int number = _lifecycle->ListLevel();
  _lifecycle->Start(number);
  _level = _camera->Add<LevelViewController>(*this, BuildPlayerData(*config, _tileLibrary), number);
  _input = _level->Make<InputController>(*_level);
  _level->LoadView();
  AlignCamera();
  co_await WaitFrames();
  co_await _level->LoadFeatures();
  LevelLoaded.Raise();
}

void DozodIzodarManager::AlignCamera() {
  const Rect area = BoardArea();
  const float visibleWidth = 2 * kCameraHalfHeight * kCameraAspect;
  float zoom = area.Size().x / visibleWidth;
  if (_level) {
    const Vec2 board = _level->Geometry().Grid().Size();
    const float outline = 2 * kOutlineTiles * _level->Geometry().Grid().cellSize;
    zoom = std::min(zoom, area.Size().y / (board.y + outline));
  }
  _camera->SetZoom(zoom);
  _camera->LookAt({0, 0}, area.Center());
}

Json DozodIzodarManager::SpellLevelKeys(const Json& json) const { return WithFormatKeys(json); }

std::vector<int> DozodIzodarManager::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Complete};
}

bool DozodIzodarManager::ApplyBooster(int booster_id) {
  if (!_level) return false;
  switch (booster_id) {
    case PlatformGames::Complete:
      _level->DoubleAdjacentChange();
      return true;
    case PlatformGames::Undo:
      _level->UndoMove();
      return true;
    default:
      return false;
  }
}

bool DozodIzodarManager::CanUseBooster(int booster_id) {
  if (!_level) return false;
  switch (booster_id) {
    case PlatformGames::Complete:
      return !_level->CheckWin() && !_level->IsLevelEnded() && !_level->IsBusy();
    case PlatformGames::Undo:
      return _level->CanUseUndo() && !_level->IsLevelEnded();
    default:
      return true;
  }
}

bool DozodIzodarManager::CanInteractBooster() {
  // Mid-effect or after the end a booster would strand the effect's count or undo a spent drop.
  return _level && _level->IsLevelStarted() && !_level->IsLevelEnded() && !_level->IsBusy() &&
         !_input->IsHeld();
}

void DozodIzodarManager::PlayOn(FailMode /*failMode*/) {
  if (_level) _level->RevivePlayer();
}

void DozodIzodarManager::OnBoosterOverlayShown(int /*boosterId*/) {
  if (_level) _level->ActivateBoosterOverlay(true);
}

void DozodIzodarManager::OnBoosterOverlayHidden() {
  if (_level) _level->ActivateBoosterOverlay(false);
}

}  // namespace mm::flood
