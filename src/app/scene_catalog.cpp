/*
 * Builds the list of scenes area by area, with the games last. Each game gets the path
 * "Assets/Games/" and its name, and a maker that runs when its scene is wanted, so building the
 * list makes no scene.
 */
#include "app/scene_catalog.h"

#include <fmt/format.h>

#include "cards/cards_scenes.h"
#include "core/core_scenes.h"
#include "debug/debug_scenes.h"
#include "games/common/game_root.h"
#include "home/home_scenes.h"
#include "hosting/hosting_scenes.h"
#include "kit/sort_orders.h"
#include "meta/events/events_scenes.h"
#include "meta/parties/parties_scenes.h"

namespace mm {
namespace {

// The host finds a game's scene by its id, so these stay together and in the order of the ids.
std::function<std::unique_ptr<Scene>()> GameMaker(const GameRecord& game,
                                                  const AssetStore& assets) {
  // The maker copies the function out of the record but refers to the asset store, so the store
  // must outlive the list.
  if (game.makeChosenVersion) {
    return [make = game.makeChosenVersion, &assets] { return make(assets); };
  }
  return [make = game.makeGame] { return make(); };
}

void AddGameScenes(SceneList& scenes, GameRecords games, const AssetStore& assets) {
  for (const GameRecord& game : games) {
    std::string path = fmt::format("Assets/Games/{}", game.name);
    if (!game.IsBuilt()) {
      // A game that is not built still takes its turn here, so the games after it keep their
      // places in the order of the ids.
      scenes.Reserve(std::move(path));
      continue;
    }
    scenes.Add(std::move(path), {SortingLayer::Default, kit::Order::Game}, GameMaker(game, assets));
  }
}

}  // namespace

SceneList AllScenes(const AssetStore& assets, GameRecords games) {
  SceneList scenes;
  AddCoreScenes(scenes);
  AddHomeScenes(scenes);
  AddDebugScenes(scenes);
  AddEventScenes(scenes);
  AddHostingScenes(scenes);
  AddCardsScenes(scenes);
  AddPartiesScenes(scenes);
  AddGameScenes(scenes, games, assets);
  return scenes;
}

}  // namespace mm
