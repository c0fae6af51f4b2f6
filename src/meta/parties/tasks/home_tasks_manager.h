#pragma once

#include <optional>

#include "meta/parties/tasks/task_offer.h"
#include "meta/parties/view/party_home_button.h"

namespace mm {

class HomeManager;

// The home's Tasks button: its badge, the roads to the tasks popup, and what follows a build.
class HomeTasksManager : public Node {
 public:
  void OpenTasksPopup(bool isPartyTasksDone, bool isManualOnboarding);
  // Flashes the popup for a second, at the end of the content.
  Task<> ShowPopupForEOC();
  void OnPopupClosed();
  // Lets the home go on, or opens the end of the party after its last task.
  void OnTaskFinishedBuild();

  void AdjustNumOfAvailableTasks();
  void TurnOffNotificationPanel() { tasksButton->HideBadge(); }
  // The available tasks that the stars would pay for, each by itself.
  int GetNumOfAvailableTasks() const;

  int GetStarAmountForFullParty() const;
  bool IsStarsBalanceForFullPartyById() const;
  bool CheckIfCanCompleteParty() const;
  bool CheckForCompletePartyAction() const;
  void SetFirstTaskOnboarding();
  void SetCompletePartyOnboarding();

  Ref<PartyHomeButton> tasksButton;
  // The opening belongs to an onboarding step, which holds the home's turn.
  bool isOnboarding = false;
  bool tasksPopupSceneLoaded = false;
  // The row bought last, until the popup has shown it as done.
  std::optional<TaskOffer> lastUpgradedTask;

 private:
  void Build() override;
  HomeManager& Home() const;
  void OnButtonClick();
  Callback<> PopupLoaded(bool isLastTask);
  void OnTaskPopupOpend(bool isLastTask);
  void OnFinishedOnboarding();

  Ref<Node> taskOnboardingHandAnim;
  bool _isPartyTasksDone = false;
};

}  // namespace mm
