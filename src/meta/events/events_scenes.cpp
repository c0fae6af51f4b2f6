/*
 * Registers the event screens in the scene list, each under its string name and at the popup sort
 * order. Three types are registered directly; the other two are components, so ComponentScene
 * wraps each in a scene whose Build adds that component and nothing else.
 */
#include "meta/events/events_scenes.h"

#include "engine/scene/scene_list.h"
#include "kit/sort_orders.h"
#include "meta/events/info/events_info_manager.h"
#include "meta/events/leaderboard_screen/events_leaderboard.h"
#include "meta/events/mania/milestone_event_manager.h"
#include "meta/events/mania/rewards_mania.h"
#include "meta/events/teams/team_event_manager.h"

namespace mm {
namespace {

// Screens whose whole is one component.
template <class T>
class ComponentScene : public Scene {
 public:
  ComponentScene() = default;

 private:
  void Build() override { Add<T>(); }
};

}  // namespace

void AddEventScenes(SceneList& scenes) {
  scenes.Add<EventsLeaderboard>("EventsSceneLeaderboard", kit::Order::Popup);
  scenes.Add<EventsInfoManager>("EventsInfoScene", kit::Order::Popup);
  scenes.Add<TeamEventManager>("TeamEventScene", kit::Order::Popup);
  scenes.Add<ComponentScene<MilestoneEventManager>>("MilestoneEvent", kit::Order::Popup);
  scenes.Add<ComponentScene<RewardsMania>>("RewardsManiaPopupScene", kit::Order::Popup);
}

}  // namespace mm
