#pragma once

#include <optional>
#include <vector>

#include "core/settings/user_scene.h"
#include "engine/draw/picture_library.h"
#include "home/interactors/home_interactor_component.h"
#include "meta/parties/tasks/task_offer.h"

namespace mm {

class Party;

// Puts the current party on the home screen and runs all that happens to it there: builds,
// customization, the end of the party, and its return after another mode.
class PartyManager : public HomeInteractorComponent {
 public:
  int CurrentPartyId() const;
  // The highest party that is open to the player.
  int LastPartyIdPrefab() const;
  float CurrentPartyProgression() const;
  AvailableTaskList AvailableTasks() const;
  bool IsPartyCompleted() const;
  // Empty while the home shows no party.
  Ref<Party> CurrentParty() const { return _currentParty; }
  // From the party-complete animation until the player is back on the home.
  bool EndOfPartyLoop() const { return _endOfPartyLoop; }
  // What the games show behind their board.
  Sprite GetPartyBackground() const;
  std::vector<PartyTask> GetAllPartyTasks() const;

  // From a purchase in the tasks popup until it has been resolved.
  bool IsBuilding() const { return _lastTask.has_value(); }
  void OnBuildTaskClicked(const TaskOffer& task);
  void OnConfirmedCustomizationClicked(bool isFree);

  // The steps of the end of a party, in order.
  void OnAllTasksBuilt();
  void AdjustEndOfParty();
  void UpdateHomeAfterPartyDone();

  void SetPartyData(bool instantiateNewParty, bool isEndOfParty);
  void ExitPartiesMode();
  Task<> AdjustPartyAfterExitMode(bool isEoc);

  // For the debug options.
  Task<> ForceBuildAndFinishParty(bool isBackdoor);
  bool SetPartyFromBackdoor(int requiredPartyId);

  void InitComponent() override;
  void UpdateByPartiesMode() override { SetPartyData(false, false); }
  void ExecuteHomeAction() override;

 private:
  void OnCreate() override;
  void OnBundleLoaded();
  void DestroyPartyView();
  int CurrentPartyStatus() const;
  bool IsNoMorePartiesAvailable() const;

  void StartBuild();
  void OnManualCompleteParty(const TaskOffer& task);
  Task<> PlayBuild(TaskOffer task);
  void OnTaskUpgradeAnimationDone(const TaskOffer& task);
  Task<> OnTaskFinishedBuilt(TaskOffer task);
  bool OpenCustomization(const TaskOffer& task);
  Task<> PayTaskAndResolve();
  void FlyCash(int amount);
  void OnActionResolved();

  void EndParty();
  void OnEndOfPartySceneLoaded();
  void ShowEndOfPartySequence();
  void OnFirstEndingLoaded();
  void OnGenericEndingLoaded(int chatId);
  // `chatEnded` is null when no chat scene follows.
  void OnEndOfPartyChatSceneLoaded(Event<>* chatEnded);
  void ResolveEnding();
  Task<> ReturnFromEndOfContent();
  void LoadStartPartyScene();

  Ref<Party> _currentParty;
  // The task being built.
  std::optional<TaskOffer> _lastTask;
  bool _isLastTask = false;
  bool _endOfPartyLoop = false;
};

}  // namespace mm
