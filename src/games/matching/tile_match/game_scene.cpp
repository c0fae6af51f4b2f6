/*
 * Opens the player's level when the scene starts: it checks that the level list can wrap, loads
 * the level through the lifecycle, and hands it to a level master that plays it. A failure on the
 * way leaves `levelMaster` empty, which the bot reads as no move.
 */
#include "games/matching/tile_match/game_scene.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "games/common/level_lifecycle.h"
#include "games/matching/tile_match/game_record.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/sound_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::tile_match {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() { Make<ZedorOraru_SoundManager>(); }

void GameScene::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

// A list too short to wrap is refused before the wrap rule is asked of it.
void GameScene::PlayLevel(int playerLevel) {
  const int count = kRecord.levels.Count(Assets());
  if (const std::string problem = LevelChoiceProblem(count, kTutorialLevels); !problem.empty()) {
    WexaLogger::LogError(*this, fmt::format("The tile-match levels cannot be played: {}", problem));
    Host().AbandonLevel();
    return;
  }
  std::optional<TileLevel> level = Lifecycle().Load<TileLevel>(playerLevel);
  if (!level) return;
  // The level is moved into the master. Set-up comes after Add because it uses the nodes made by
  // the master's Build.
  levelMaster = Add<ZedorOraru_LevelMaster>(*this, std::move(*level));
  levelMaster->setupLevel();
}

}  // namespace mm::tile_match
