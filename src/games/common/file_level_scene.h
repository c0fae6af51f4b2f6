#pragma once

#include <optional>
#include <utility>

#include "engine/core/ref.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "hosting/flow/platform_games.h"

namespace mm {

// The scene of a game whose level is a file of its list, built whole from it: at its start the
// scene reads the host's level on the road and has the game make its level, `Manager`, from it.
// `Sounds` is the game's own sound manager.
template <class Level, class Manager, class Sounds>
class FileLevelScene : public GameRoot {
 public:
  explicit FileLevelScene(const GameRecord& record) : GameRoot(record) {}

 protected:
  // Reads what the level needs besides its file, before the file; false when it is bad, which
  // has taken the player home already.
  virtual bool ReadLevelNeeds() { return true; }
  // Makes the game's level from its file.
  virtual Ref<Manager> MakeLevel(Level level) = 0;

 private:
  void BuildGame() final { Make<Sounds>(); }

  void OnStart() final {
    if (!ReadLevelNeeds()) return;
    std::optional<Level> level = Lifecycle().template Load<Level>(Host().GetCurrentGameLevel());
    if (level) levelManager = MakeLevel(std::move(*level));
  }

  // Empty until the level is built, and for good when its file is bad.
  Ref<Manager> levelManager;
};

}  // namespace mm
