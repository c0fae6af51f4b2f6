#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class HomeInteractorComponent;
class HomeInteractorsOnboardingManager;
class HomeInteractorsPopupsManager;
class PlatformModeManager;

// Lets the home's interactors take the screen one at a time, lowest priority number first, and
// unlocks the home when none is left. After a game, nobody gets a turn until all have reported.
class HomeInteractorsManager : public Node {
 public:
  // Whoever locked the home for a sequence of their own unlocks it only when this holds.
  bool CanHomeManualUnlock() const { return isFinishedInit && !isProccessing && !isResolving; }
  // Whether an interactor has been given the home and has not yet said that it is done.
  bool IsTurnHeld() const { return _turnHolder != nullptr; }
  // Whether the home is the queue's: a turn is open, or reports are still due after a game.
  bool HoldsTheHome() const { return IsTurnHeld() || isProccessing; }

  // Queues a popup scene; `action` runs when it has loaded.
  void AskShowPopup(const std::string& sceneName, Callback<> action = {});
  // The same only while nothing else goes on or waits; returns whether it was accepted.
  bool AskShowImmidiatePopup(const std::string& sceneName, Callback<> action = {});
  void HidePopup(const std::string& sceneName, Callback<> action = {});
  void OnOnboardingDone();

  // For the home screen.
  void InitComponents();
  void TransitHomeInteractorsToProcess();
  void CheckQueueAndExecuteInteractorsRequests();
  void UpdateManagers();
  bool IsRegistered(const HomeInteractorComponent& comp) const;
  // Whether the open processing phase still waits for that interactor.
  bool OwesReport(const HomeInteractorComponent& comp) const;

  // For the interactors' base class.
  void AddInteractorToList(HomeInteractorComponent& comp);
  void RemoveInteractorFromList(HomeInteractorComponent& comp);
  void OnCompInitiatedDone(HomeInteractorComponent& comp);
  void OnInteractorDoneWithNoAction(HomeInteractorComponent& comp);
  void OnPendingInteractorComponentRequest(HomeInteractorComponent& comp, bool forceMoveHome);
  void OnPendingInteractorComponentResolved(HomeInteractorComponent& comp);

  bool isResolving = false;
  bool isProccessing = false;
  bool isFinishedInit = false;
  Ref<PlatformModeManager> platformModeManager;
  Ref<HomeInteractorsPopupsManager> homeInteractorsPopupsManager;
  Ref<HomeInteractorsOnboardingManager> homeInteractorsOnboardingManager;
  Event<HomeInteractorComponent&> OnRemovedFromInteractorsList;

 private:
  // An interactor leaves every list when it is destroyed, so plain pointers are safe.
  using InteractorList = std::vector<HomeInteractorComponent*>;
  struct Request {
    HomeInteractorComponent* interactor;
    bool forceMoveHome;
  };

  void Build() override;
  void FinishInitWhenAllReady();
  void OnInteractorDoneProccessing(HomeInteractorComponent& comp);
  void CheckAndChooseActionAfterRequest();
  bool CanRunHead() const;
  Task<> RunHead();
  void ExecuteHead();
  void CheckIfAllInteractorsResolvedAndUpdate();
  void UnlockHome();

  InteractorList homesInteractorComponents, initiatedInteractorComponents,
      homesProccessingInteractorComponents;
  // One request for each priority; the head stays here during its turn.
  std::map<int, Request> _homesPendingInteractorComponents;
  HomeInteractorComponent* _turnHolder = nullptr;
};

}  // namespace mm
