/*
 * Registers the scenes of the parties, each under the name by which it is opened, with the order
 * it is drawn in. All share the popup order except the onboarding chat, which sits one below the
 * splash.
 */
#include "meta/parties/parties_scenes.h"

#include "engine/scene/scene_list.h"
#include "kit/sort_orders.h"
#include "meta/parties/badges/badges_popup.h"
#include "meta/parties/badges/rank_popups.h"
#include "meta/parties/chat/onboarding_chat_scene_manager.h"
#include "meta/parties/ending/end_of_party_one_manager.h"
#include "meta/parties/ending/end_of_party_rewards_manager.h"
#include "meta/parties/ending/finished_party.h"
#include "meta/parties/fans_screen/fans_info.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/tasks/tasks_popup_manager.h"
#include "meta/parties/view/start_party_scene_manager.h"

namespace mm {

void AddPartiesScenes(SceneList& scenes) {
  using kit::Order::Popup;
  // The first chat covers the home while that loads behind it.
  scenes.Add<OnboardingChatSceneManager>("OnboardingChatScene", kit::Order::Splash - 1);
  // Where a class has a kSceneName, the same constant serves here and where the scene is opened,
  // so the two cannot drift apart. The names written out as text have to be kept equal by hand.
  scenes.Add<TasksPopupManager>(TasksPopupManager::kSceneName, Popup);
  scenes.Add<EndOfPartyRewardsManager>("EndOfPartyScene", Popup);
  scenes.Add<EndOfPartyOneManager>("EndOfParty_1", Popup);
  scenes.Add<GenericEndOfPartyManager>("GenericEndOfPartyScene", Popup);
  scenes.Add<StartPartySceneManager>("StartPartyScene", Popup);
  scenes.Add<FinishedParty>("FinishedPartyPopup", Popup);
  // HomeFansManager asks for the fans screen by this constant on both of its roads.
  scenes.Add<FansScreenManager>(FansScreenManager::kSceneName, Popup);
  scenes.Add<FansInfo>("FansInfoScene", Popup);
  scenes.Add<BadgesPopup>(BadgesPopup::kSceneName, Popup);
  scenes.Add<RankUpPopup>("RankUpPopup", Popup);
  scenes.Add<WeekOverPopup>("WeekOverPopup", Popup);
}

}  // namespace mm
