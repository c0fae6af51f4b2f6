/*
 * Registers the wins multiplier and road to fame popups under the scene names their own classes
 * define, both at the popup sort order.
 */
#include "cards/cards_scenes.h"

#include "cards/road_to_fame/road_to_fame_popup_manager.h"
#include "cards/tier_picker/wins_multiplier_popup_manager.h"
#include "engine/scene/scene_list.h"
#include "kit/sort_orders.h"

namespace mm {

void AddCardsScenes(SceneList& scenes) {
  scenes.Add<WinsMultiplierPopupManager>(WinsMultiplierPopupManager::kSceneName, kit::Order::Popup);
  scenes.Add<RoadToFamePopupManager>(RoadToFamePopupManager::kSceneName, kit::Order::Popup);
}

}  // namespace mm
