/*
 * Starts the level the host names: the lifecycle places it on or past the authored list, PlayLevel
 * loads the authored file or a random pool layout, and the result moves into a new level master.
 */
#include "games/matching/card_solitaire/game_scene.h"

#include "games/common/level_lifecycle.h"
#include "games/matching/card_solitaire/game_record.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/sound_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::card_solitaire {

GameScene::GameScene() : GameRoot(kRecord) {}

void GameScene::BuildGame() { Make<CardMatch_SoundManager>(); }

void GameScene::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

void GameScene::PlayLevel(int level) {
  LevelLifecycle& lifecycle = Lifecycle();
  lifecycle.Choose(level);
  LevelSource source{.authoredCount = lifecycle.LevelCount()};
  if (!lifecycle.IsPastList()) {
    source.authored = LoadLevel<SolitaireLevel>(kRecord.levels.PathOf(lifecycle.ListLevel()));
    // Leaving here keeps levelMaster empty, so a bad file shows no board at all.
    if (!source.authored) return;
  } else {
    const int pooled = kBoardPool.Count(Assets());
    std::optional<PoolLayout> layout =
        LoadLevel<PoolLayout>(kBoardPool.PathOf(Rng().Range(1, pooled + 1)));
    if (!layout) return;
    // Only one of authored and pooled is ever filled, and the level master tells the two cases
    // apart by that.
    source.pooled = std::move(layout->layout);
  }
  levelMaster = Add<CardMatch_LevelMaster>(*this, std::move(source));
}

}  // namespace mm::card_solitaire
