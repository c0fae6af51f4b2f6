/*
 * Shows the button that leads from an event to where its goal is played. SetButtonData stores the
 * goal and picks the icon, and OnClick later chooses the destination from that stored goal.
 */
#include "meta/events/leaderboard_screen/event_continue_button_view.h"

#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {

void EventContinueButtonView::Build() {
  SetSize({560, kHeight});
  auto& button = kit::Button(*this, "Continue", kit::Green,
                             {.name = "EventContinue", .width = 560, .height = kHeight});
  button.SetIcon(_goalIconSprites[0]);
  _goalImage = button.Icon();
  button.OnClick([this] { OnClick(); });
}

Task<> EventContinueButtonView::SetButtonData(const Tournament& tournament) {
  _goalType = tournament.goal;
  // Switches the button on if it, or a node above it, is inactive.
  if (!IsActiveInHierarchy()) ActivateButton();
  switch (_goalType) {
    case TOURNAMENT_GOAL::FANS:
      _goalImage->SetSprite(_goalIconSprites[1]);
      break;
    case TOURNAMENT_GOAL::PVP_ROUND_WIN:
    case TOURNAMENT_GOAL::PVP_GAME_WIN:
      _goalImage->SetSprite(_goalIconSprites[2]);
      break;
    default:
      _goalImage->SetSprite(_goalIconSprites[0]);
      break;
  }
  co_await WaitFrames();
}

void EventContinueButtonView::OnClick() {
  // Raised before any move, so listeners hear of the tap for every goal, including those that lead
  // nowhere from here.
  Clicked.Raise();
  switch (_goalType) {
    case TOURNAMENT_GOAL::FANS: {
      HomeManager& home = *Find<HomeManager>();
      // The flag is set before the popup is requested, so it already holds while the request is
      // handled.
      home.IsHomePopupsOpen = true;
      home.homeInteractorsManager->AskShowPopup("FansScene");
      return;
    }
    case TOURNAMENT_GOAL::PVP_ROUND_WIN:
    case TOURNAMENT_GOAL::PVP_GAME_WIN:
      Find<MainSceneManager>()->bottomBarManager->ManuallyMoveToFriendsZone(false);
      return;
    default:
      return;
  }
}

}  // namespace mm
