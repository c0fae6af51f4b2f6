#pragma once

#include <vector>

#include "home/interactors/home_interactor_component.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Column;
class EventIntroView;
class TournamentContainerManager;

// The home's column of live events: one button per event of the home list, the goal icons that
// fly in after a level, the events' message bubbles, their intro and their onboarding.
class HomeTournamentsManager : public HomeInteractorComponent {
 public:
  static constexpr float kRewardStepSeconds = 0.5f;
  static constexpr float kRewardTailSeconds = 1.2f;

  TournamentList TournamentsData() const;
  bool IsTournamentsAlive() const { return !TournamentsData().empty(); }
  // How long the home should wait for the goal icons of a won level.
  float GetTournamentsRewardsDelay() const;

  void UpdateTournamentsData(bool checkRewards, bool isEndLevel);
  void CheckAndHandleMessages();
  void ShowTournaments();

  void InitComponent() override;
  void ExecuteHomeAction() override;

  const std::vector<Ref<TournamentContainerManager>>& Buttons() const {
    return _tournamentContainerManagers;
  }

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  void AdjustTournamentContainersList(const TournamentList& tournaments);
  void AddContainer(const Tournament& tournament);
  void CheckAndClearFinishedTournaments(const TournamentList& tournaments);
  void OnTournamentFinishedWithNoPrize();
  void OnRoruziZerizDataChange();
  std::vector<int> RewardList();
  Task<> CheckAndAdjustTournamentsRewards();
  Task<> AdjustTournamentsReward(std::vector<int> ids);
  TournamentContainerManager* ButtonOf(int tournamentId) const;
  void ShowMessages();
  void ShowIntro(const Tournament& tournament);
  void HideIntro();
  void StartOnboarding();
  void OnOnboardingDone();

  Ref<Column> _tournamentsContainerList;
  std::vector<Ref<TournamentContainerManager>> _tournamentContainerManagers;
  Ref<EventIntroView> _eventIntroView;
  bool _isOnboarding = false;
  bool _messagesPending = false;
  bool _isEndLevelRequest = false;
};

}  // namespace mm
