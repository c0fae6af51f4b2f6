#pragma once

#include <optional>
#include <vector>

#include "core/settings/badge.h"
#include "core/settings/fans_party.h"
#include "engine/core/object.h"

namespace mm {

// The one owner of the fan parties, their leaders and the step of the fans onboarding. Deadlines
// are stored dates, and a party catches up with them whenever it is updated.
class PartyFansManager : public Object {
 public:
  // Where the parties' leaders are stored.
  static constexpr char kLeadersKey[] = "party_leaders";

  // Updates and stores the party, making it first if the player has reached its scene.
  std::optional<FansParty> GetFansPartyDataById(int scene_id);
  std::optional<FansParty> OpenNewParty(int sceneID);
  // Plain look-ups, valid until the next party is made.
  FansParty* GetFansPartyBySceneId(int scene_id);
  FansPartyTimer* GetTimerBySceneId(int scene_id);
  void UpdateAllFansParties();
  void UpdateFanPartySettings(const UserScene& scene);

  // One round of a party.
  void InviteGuest(int scene_id);
  void GetGuest(int scene_id);
  void StartParty(int scene_id);
  void CollectFans(int scene_id);
  // One invitation's guests at once, for the scripted invitations.
  void AddOnboardingGuests(int scene_id);
  int CalculatePartyProgress(int scene_id);
  int CalculateInvitesLeft(int sceneID);
  // The parties that wait for the player.
  int GetIconBadgeCount() const;

  // The booster that the party would buy next, at its price for that party.
  std::optional<FanBooster> GetFanBoosterByType(int scene_id, int booster_type);
  std::optional<FanBooster> GetFanBoosterByType(int booster_type) const;
  std::optional<FanBooster> GetFanBoosterById(int booster_id) const;
  // The caller checks the balance. False, with nothing charged, when the party cannot use it now.
  bool BuyBooster(int scene_id, int booster_id, int party_leader_id);
  // During the onboarding the first party's boosters cost nothing.
  bool AreBoostersFree(int scene_id) const;
  void ChangePartyLeader(int scene_id, int new_party_leader_id);
  int GetPartyMultiplierValue(int scene_id);
  bool IsLeaderBusy(int leaderId) const;

  // The order of the fans screen.
  std::vector<UserScene> GetSceneOrder();
  std::vector<BadgeGroup> GetScenesOrderedByBadges();
  std::vector<FansParty> OrderPartiesByPriorityStatus() const;
  std::optional<Badge> GetBadgeById(int badgeID) const;
  bool GetNewLeagueStartedIcon() const;

  // A FANS_ONBOARDING step, or -1 before the first fan party exists.
  int GetFansOnboardingStatus() const;
  void IncrementFansOnboarding();
  bool IsFansOnboardingDone() const;

 private:
  void OnCreate() override;
  void OnPause(bool paused) override;
  void ResetAfterAppUpdate();
  void Load();
  void SaveSettings() const;
  void CreateParty(const UserScene& scene);
  bool IsAvailableForFans(int scene_id) const;
  FansPartyTimer& TimerOf(const FansParty& party);

  void UpdatePartyData(FansParty& party);
  // The invitation's length in milliseconds, once it is over.
  std::optional<float> CheckInvitation(FansParty& party);
  void UpdateInviting(FansParty& party);
  void UpdateAutoInviting(FansParty& party);
  void UpdateOnGoing(FansParty& party);
  void StartInvitationClock(FansParty& party);
  void FillParty(FansParty& party);
  void AdvanceOnboardingFrom(int step, int scene_id);
  void SendPartyEvent(const FansParty& party);

  bool ApplyMultiplier(FansParty& party, int booster_id);
  bool AssignLeader(FansParty& party, int leaderId);
  void SetLeaderStatus(int leaderId, int status);
  int ScaledCost(const FansParty& party, const FanBooster& booster) const;
  void SendBoosterEvent(const FansParty& party, int booster_id, int price);

  std::vector<FansParty> _fansParties;
  std::vector<FansPartyTimer> _fanTimers;
  std::vector<PartyLeader> _partyLeaders;
  int _fanClickerId = 0;
};

}  // namespace mm
