#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>
#include "core/data/i_tournaments.h"
#include "meta/events/messages/tournament_messages.h"
#include "meta/events/tournaments/tournament.h"
#include "platform/http.h"

namespace mm {

class ClosedTournaments;
class TournamentClient;
class TournamentStatus;
class VipTournamentManager;

// The player's live events: regular and team events, Mania ladders and VIP weeks. Scores and
// prizes are the device's business; the backend supplies the events and ranks the totals.
class TournamentManager : public ITournaments {
 public:
  // Stands for "the last Mania event" and for "its current step".
  static constexpr int kAny = -1;

  // After a score upload has ended, answered or not, and after a Mania ladder has moved.
  Event<> HandleTournamentsChange;
  // With the games of the event whose intro was tapped.
  Event<const std::vector<int>&> HandleTournamentIntroClicked;

  // Storage and refreshing.
  void Load();
  void Save();
  void GetUpdatedLiveOps();
  void LoadTournamentsForTutorial() { UpdateAllTournaments(); }
  // Takes over the events of a restored account, and ends once their pictures are here.
  Task<> LoadTournamentsForNextSession(std::optional<std::vector<TournamentDto>> restored);
  void LoadTournamentsForBackdoor() {}
  // Null when the backend did not take the choice.
  Task<TournamentPtr> SelectTeam(int tournamentID, int teamID);
  // Tells the backend that the player is done with the event.
  void UpdateTournamentStatus(const Tournament& tournament);
  void ChangeTournamentInLiveOps(TournamentPtr tournament);
  void InvokeTournamentChange() { HandleTournamentsChange.Raise(); }

  // What the screens ask for and mark.
  bool IsTournamentsUnlocked() const;
  // Events unlock with the player's next level.
  bool IsTournamentsOnboarding() const;
  bool IsTournamentsAvailable() const;
  // The events of the home screen: three at most, and never a VIP week.
  TournamentList GetCurrentTournaments();
  TournamentPtr GetTournamentById(int id);
  TournamentList GetTournamentsByType(TOURNAMENT_TYPE type) const;
  bool CheckTournamentAssets(const TournamentPtr& tournament) const;
  void NewEventClicked(int id);
  void SetShownTournamentInHome(int id);
  void SetIntroComplete(Tournament& tournament);
  void SetOnboardingComplete(int id);
  void IntroButtonClicked(int id);
  TournamentMessages& TournamentMessagesService() { return _tournamentMessagesService; }

  // Scoring. Each task has scored and saved before its first wait, which is for the upload.
  Task<> UpdateTournamentsOnEndLevel(int gameID, int cardType, int discoballs, int multipliers);
  void UpdateTournamentsOnLevelFail(int gameID, int cardType);
  Task<> UpdateTournamentsOnFansCollect(int amountCollected);
  Task<> UpdateTournamentsOnSocialComplete(int opponentId, bool isCompleted,
                                           BATTLE_RESULT userResult, int gameId);
  Task<> UpdateTournamentsOnVipCards(int amount);
  // What the last won level moved: events shown by their goal icon, events shown on the disco-ball
  // counter, and the points by the address of the goal icon.
  const std::vector<int>& GetUpdatedGoalList() const { return _updatedGamesTournaments; }
  const std::vector<int>& GetUpdatedDiscoballsList() const { return _updatedDiscoballsTournaments; }
  const std::map<std::string, int>& LevelEndIcons() const override { return _levelEndIcons; }
  // The events that fans have moved since the last call.
  std::vector<int> GetUpdatedFansGoalList();
  static bool IsLevelEndTournament(const Tournament& tournament);
  static bool IsLevelPartOfTournament(const Tournament& tournament, int gameID, int cardType);
  static bool IsFansTournament(const Tournament& tournament);
  static bool IsPvPTournament(const Tournament& tournament, int gameID, bool isCompleted);

  // Prizes and card packs.
  std::optional<Reward> GetRewardData(int tournamentID);
  std::optional<Reward> GetRewardByTournamentType(const Tournament& tournament) const;
  static std::optional<Reward> GetTeamReward(const Tournament& tournament);
  void ClaimTournamentReward(int tournamentID);
  void AddRewardToUser(const Reward& reward);
  // The caller has checked that the player can pay.
  TournamentPtr PurchasePack(int tournamentID);

  // Mania ladders.
  TournamentPtr GetRoruziZerizTournament(int tournamentId = kAny) const;
  std::optional<Reward> GetCurrentManiaReward(int tournamentId) const override;
  int GetRewardCurrentProgress(int tournamentId) const override;
  // A step that the ladder lacks has a target that no progress reaches.
  int GetRewardMaxProgress(int tournamentId, int milestoneId = kAny) const override;
  void ClaimManiaReward(int tournamentId) override;
  // For the debug options.
  int GetRoruziZerizId() const;
  void IncrementRoruziZerizId(int value);
  void SetRoruziZerizProgress();

  // The VIP league.
  TournamentPtr GetVipTournament();
  TournamentPtr GetPreviousVipTournament();
  bool IsVipActive();
  void AddBoardListeners();
  void SubscribeToVipLeaderboard();
  // The league chooses the board itself, whichever the caller names.
  void SetNextVipTournament(int boardId);
  void StartNewVipAfterPartyComplete();
  void SetTournamentRewardsMultiplier(const std::string& itemName, bool state);
  void UpdateVipEnding();

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  Task<> UpdateAllTournaments();
  Task<> GetActiveTournaments();
  TournamentList UpdateTournamentListOnResponse(const std::vector<TournamentDto>& reply);
  void UpdateExistingTournament(Tournament& fresh);
  void RemoveFinishedEventsOnLogin();
  void RemoveTournament(int id);
  void RemoveClaimedAndSave();
  Task<> DownloadTournamentAssets(TournamentPtr tournament);
  int CurrentDiscoPrize() const;
  void RemoveUnplayableTournaments();

  TournamentList GetShownTournaments();
  TournamentScore UpdateLevelEndScore(Tournament& tournament, int discoballs);
  void UpdateLevelEndIconsDisplay(const Tournament& tournament, int discoballs);
  void ClearLevelEndDisplay();
  void AddVipScore(int multipliers);
  void AddCollectable(const Tournament& tournament, int multipliers);
  HttpFields UpdateBody(const std::vector<TournamentScore>& scores, const HttpFields& level = {});
  Task<> SendTournamentUpdate(HttpFields body);
  Task<> UploadAndSave(std::vector<TournamentScore> scores);
  void AddFinishedTournaments(TournamentList& merged) const;
  void UpdateOfflineTournaments();

  void PayReward(const Reward& reward, int tournament_id);
  void SendRewardTransactionEvent(const Reward& reward, int tournament_id);
  void CloseTournament(const Tournament& tournament);
  static int GetSpecialPackCost(Tournament& tournament);
  void SendPackTransactionEvent(int cost, int tournament_id);
  static void UpdateManiaProgress(Tournament& tournament);

  bool IsVipMode() const;
  TournamentList GetVipWeeks();
  Task<> SendTournamentMonetization(int tournamentId, std::string itemName);

  TournamentList _currentTournaments;
  Ref<VipTournamentManager> _vipTournamentManager;
  Ref<TournamentClient> _client;
  Ref<TournamentStatus> _tournamentStatus;
  Ref<ClosedTournaments> _closedTournaments;
  TournamentMessages _tournamentMessagesService;
  std::vector<int> _availableGames;
  std::vector<int> _updatedGamesTournaments;
  std::vector<int> _updatedDiscoballsTournaments;
  std::vector<int> _updatedFansTournaments;
  std::map<std::string, int> _levelEndIcons;
  Subscription _vipCardsSubscription;
};

}  // namespace mm
