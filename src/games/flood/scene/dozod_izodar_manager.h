#pragma once

#include "engine/core/event.h"
#include "games/common/game_root.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/views/tile_art.h"
#include "hosting/hud/hud_mode.h"

namespace mm {
class Camera;
}  // namespace mm

namespace mm::flood {

class InputController;
class LevelViewController;
class SoundController;

// The scene of the flood-colour game, and the holder of the services that its parts reach through
// `DozodIzodar`. Its level answers the host through the shared road of one level.
class DozodIzodarManager : public GameRoot {
 public:
  DozodIzodarManager();

  static constexpr int GAME_ID = 6;
  static constexpr HudMode kHudMode{};
  // The camera that the board is laid out for; on the screen it is fitted between the bars.
  static constexpr float kCameraHalfHeight = 9.6f;
  static constexpr float kCameraAspect = 9.f / 16;

  // The level has been built and shown.
  Event<> LevelLoaded;
  // For what may follow the level's start and end; the game raises neither.
  Event<> LevelStarted;
  Event<> LevelEnded;

  const flood::TileLibrary& TileLibrary() const { return _tileLibrary; }
  Camera& MainCamera() const { return *_camera; }
  SoundController& Sounds() const { return *_sounds; }
  // Null until the level is built, and for good when its file is bad.
  LevelViewController* Level() const { return _level.Get(); }
  InputController& Input() const { return *_input; }

 private:
  void BuildGame() override;
  void OnStart() override;
  Json SpellLevelKeys(const Json& json) const override;
  Task<> StartSequence();
  void AlignCamera();

  const flood::TileLibrary _tileLibrary = GameTileLibrary();
  Ref<Camera> _camera;
  Ref<SoundController> _sounds;
  Ref<LevelViewController> _level;
  Ref<InputController> _input;
};

}  // namespace mm::flood
