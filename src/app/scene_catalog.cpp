#include "app/scene_catalog.h"

#include "cards/cards_scenes.h"
#include "core/core_scenes.h"
#include "games/connect_dots/global_script.h"
#include "games/pipe_connect/global_script.h"
#include "home/home_scenes.h"
#include "hosting/hosting_scenes.h"
#include "kit/sort_orders.h"
#include "meta/events/events_scenes.h"
#include "meta/parties/parties_scenes.h"

namespace mm {
namespace {

// The host finds a game's scene by its id, so these stay together and in the order of the ids.
void AddGameScenes(SceneList& scenes) {
  scenes.Reserve("Assets/Games/TileMatch");
  scenes.Reserve("Assets/Games/MergeShooter");
  scenes.Reserve("Assets/Games/BlockPlacement");
  scenes.Add<pipe_connect::GlobalScript>("Assets/Games/PipeConnect", kit::Order::Game);
  scenes.Reserve("Assets/Games/ColumnDrop");
  scenes.Reserve("Assets/Games/Flood");
  scenes.Reserve("Assets/Games/CardSolitaire");
  scenes.Add<connect_dots::GlobalScript>("Assets/Games/ConnectDots", kit::Order::Game);
}

}  // namespace

SceneList AllScenes() {
  SceneList scenes;
  AddCoreScenes(scenes);
  AddHomeScenes(scenes);
  AddEventScenes(scenes);
  AddHostingScenes(scenes);
  AddCardsScenes(scenes);
  AddPartiesScenes(scenes);
  AddGameScenes(scenes);
  return scenes;
}

}  // namespace mm
