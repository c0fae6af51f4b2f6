/*
 * Holds the level being played and replaces it as a whole, with the player's current level as the
 * first. The scene keeps no state of the level itself.
 */
#include "games/merge_shooter/game_scene.h"

#include "games/common/level_lifecycle.h"
#include "games/common/test_keys.h"
#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/sound_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::merge_shooter {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() {
  Make<VuzizUdezuzo_SoundManager>();
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

void GameScene::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

void GameScene::PlayLevel(int level, std::optional<uint64_t> seed) {
  // The old level goes before the new one loads, so a failed load leaves the scene without a
  // level.
  if (levelManager) levelManager->Destroy();
  const std::optional<spawnLevel> record = Lifecycle().Load<spawnLevel>(level);
  if (!record) return;
  // value_or() evaluates its argument in any case, so a number is drawn from Rng() even when a
  // seed is given.
  levelManager = Add<VuzizUdezuzo_LevelManager>(*this, *record, seed.value_or(Rng().Next()));
}

void GameScene::OnTestKey(Key key) {
  if (!levelManager) return;
  if (key == Key{'a'}) levelManager->ApplyDouble();
  if (key == Key{'s'}) levelManager->changeComboText(3);
  if (key == Key{'d'}) levelManager->changeComboText(4);
}

}  // namespace mm::merge_shooter
