/*
 * Sets up the scene of one level: the sounds and the camera first, then the level with its rules
 * and views, then the features, a frame at a time. The camera is fitted to the area left for the
 * board, again once the level exists and whenever the display is resized.
 */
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

// Room for the board's outline round the tiles, in tiles.
constexpr float kOutlineTiles = 0.25f;

}  // namespace

DozodIzodarManager::DozodIzodarManager() : GameRoot(kRecord) {}

void DozodIzodarManager::BuildGame() {
  _sounds = Make<SoundController>();
  _camera = Add<Camera>();
  _camera->SetName("MainCamera");
}

void DozodIzodarManager::OnStart() {
  AlignCamera();
  Display().Resized.Subscribe(*this, [this] { AlignCamera(); });
  StartSequence();
}

// A level file that does not load ends the sequence here: the level stays null, the lifecycle is
// not started and LevelLoaded is not raised.
Task<> DozodIzodarManager::StartSequence() {
  const std::optional<LevelConfigData> config =
      Lifecycle().Load<LevelConfigData>(Host().GetCurrentGameLevel());
  if (!config) co_return;
  _level = _camera->Add<LevelViewController>(*this, BuildPlayerData(*config, _tileLibrary),
                                             Lifecycle().ListLevel());
  // The input controller keeps a reference to the level, so the level is made first.
  _input = _level->Make<InputController>(*_level);
  Lifecycle().Start();
  _level->LoadView();
  AlignCamera();
  co_await WaitFrames();
  co_await _level->LoadFeatures();
  LevelLoaded.Raise();
}

// The smaller of two zooms wins, so the board fits both ways. The layout camera is 2 * 9.6 * 9 /
// 16 = 10.8 units wide, so an area of 1080 by 900 gives 100 by width; a board 10 units high with
// cells of 1 needs 10.5 with its outline, and 900 / 10.5 = 85.7 is taken. Without a level the
// width alone decides.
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

}  // namespace mm::flood
