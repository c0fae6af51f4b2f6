/*
 * Makes the game and the bots that play it, for both versions of the game. `MakeChosenVersion`
 * picks the version from the assets, while the bots are made without knowing it and find out from
 * the running game at each move.
 */
#include "games/flood/game_record.h"

#include "games/flood/bot.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene_authored/game_record.h"
#include "games/flood/scene_authored/game_scene.h"
#include "games/flood/version_key.h"

namespace mm::flood {
namespace {

// Hands each move to the bot of the version that the level runs.
class EitherVersionBot : public Bot {
 public:
  EitherVersionBot(std::unique_ptr<Bot> featureBased, std::unique_ptr<Bot> sceneAuthored)
      : _featureBased(std::move(featureBased)), _sceneAuthored(std::move(sceneAuthored)) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override {
    // The type of the game decides, not the version key, so the bot fits whatever game it is
    // handed; any type other than `GameScene` goes to the feature-based bot.
    const bool isSceneAuthored = dynamic_cast<scene_authored::GameScene*>(&game) != nullptr;
    return (isSceneAuthored ? *_sceneAuthored : *_featureBased).NextMove(game, random);
  }

 private:
  std::unique_ptr<Bot> _featureBased;
  std::unique_ptr<Bot> _sceneAuthored;
};

}  // namespace

std::unique_ptr<GameRoot> MakeGame() { return std::make_unique<DozodIzodarManager>(); }

// The one switch between the two versions.
std::unique_ptr<GameRoot> MakeChosenVersion(const AssetStore& assets) {
  // Any value other than `SceneAuthored` leads to the feature-based game.
  if (ReadFloodVersion(assets) == FloodVersion::SceneAuthored) return scene_authored::MakeGame();
  return MakeGame();
}

std::unique_ptr<Bot> MakeBot() {
  return std::make_unique<EitherVersionBot>(std::make_unique<FloodBot>(),
                                            scene_authored::MakeBot());
}

std::unique_ptr<Bot> MakeNoviceBot() {
  // `false` turns off the look at the next turn.
  return std::make_unique<EitherVersionBot>(std::make_unique<FloodBot>(false),
                                            scene_authored::MakeNoviceBot());
}

}  // namespace mm::flood
