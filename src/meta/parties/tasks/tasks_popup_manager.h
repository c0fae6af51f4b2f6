#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "meta/parties/tasks/task_button.h"

namespace mm {

class Gift;
class HomeManager;
class PartyProgressionManager;
class ProgressionSlider;
class StarsBalanceManager;
struct PartyTask;

namespace kit {
class PopupBody;
}

// "TasksPopup": where stars are spent on the tasks of the party, and where its gift is opened.
// Outside the Parties mode it only shows how near the next gift is.
class TasksPopupManager : public Scene {
 public:
  static constexpr char kSceneName[] = "TasksPopup";
  // The profile's onboarding state in which the first task is taught.
  static constexpr int kFirstTaskOnboardingState = 2;

  void SetTasksPopupManagerData(bool isForceCompleteParty, bool isLastTask);
  void OnLastTaskResolved();
  // Credits the party's gift box and shows it; `callback` runs once the player has opened it.
  void SetGift(Callback<> callback);
  void OnCloseButtonPressed();

 private:
  enum class Mode { Tasks, EOC };
  static constexpr float kFadeSeconds = 0.1f;

  void Build() override;
  void BuildProgress();
  HomeManager& Home() const;
  void SetProgressionByMode();
  void SetTasksList();
  void SetCompleteBuildParty();
  TaskOffer OfferOf(const PartyTask& task) const;
  TaskButton& AddRow(const TaskOffer& offer, TaskButton::TaskState state);
  Task<> ShowBuiltThenNewTasks(Ref<TaskButton> builtRow);
  Task<> ShowNewTasks();
  void PointAt(TaskButton& row);
  Task<> OnUpgradingTask(Ref<TaskButton> row);
  void GiftClaimed();
  Task<> HideMainObject();
  void DisableClosing();
  void ClosePopupAfterTaskBuilt();
  Task<> OnClosePopup();

  Ref<Node> _mainObject, _giftPicture, _handAnim;
  Ref<kit::PopupBody> _body;
  Ref<Animator> _animator;
  Ref<Gift> _giftInstance;
  Callback<> _giftCallback;
  Ref<PartyProgressionManager> _partyBar;
  Ref<ProgressionSlider> _starsSlider;
  Ref<StarsBalanceManager> _starsBalance;
  std::vector<Ref<TaskButton>> _currentTasksList;
  Mode _currentMode = Mode::Tasks;
  bool _partyTasksDone = false;
  bool _canClose = true;
};

}  // namespace mm
