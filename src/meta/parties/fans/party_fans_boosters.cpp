// The paid boosters of fan parties: party leaders and speed multipliers.

#include <algorithm>

#include "core/analytics/event_bodies.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/settings/settings_manager.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/clock.h"
#include "platform/saturation.h"

namespace mm {

// Gives a copy of the first booster of that type in the order of the settings. The caller may
// change its value or cost without touching the settings.
std::optional<FanBooster> PartyFansManager::GetFanBoosterByType(int booster_type) const {
  for (const FanBooster& booster : Get<SettingsManager>().GetUserSettings().fanBoosters) {
    if (booster.type == booster_type) return booster;
  }
  return std::nullopt;
}

std::optional<FanBooster> PartyFansManager::GetFanBoosterById(int booster_id) const {
  for (const FanBooster& booster : Get<SettingsManager>().GetUserSettings().fanBoosters) {
    if (booster.id == booster_id) return booster;
  }
  return std::nullopt;
}

// Works on a copy from the settings, which it then adapts to the party. The result is empty if the
// party is not found or the settings hold no fitting booster.
std::optional<FanBooster> PartyFansManager::GetFanBoosterByType(int scene_id, int booster_type) {
  const FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return std::nullopt;
  std::optional<FanBooster> booster;
  if (booster_type == FAN_BOOSTER_TYPE::PARTY_LEADER) {
    booster = GetFanBoosterByType(FAN_BOOSTER_TYPE::PARTY_LEADER);
    // For a leader booster the value carries the id of the leader that the party already has.
    if (booster && party->party_leader_id != kNoLeader) booster->value = party->party_leader_id;
  } else if (party->multiplier_id == kNoMultiplier) {
    booster = GetFanBoosterByType(FAN_BOOSTER_TYPE::MULTIPLIER);
  } else {
    // Multipliers are offered in the order of their ids: a party that holds id 3 is offered id 4,
    // and gets nothing if the settings have no id 4.
    booster = GetFanBoosterById(party->multiplier_id + 1);
  }
  if (booster) booster->cost = ScaledCost(*party, *booster);
  return booster;
}

int PartyFansManager::ScaledCost(const FansParty& party, const FanBooster& booster) const {
  const int guestsPerEngagement = Get<SettingsManager>().GetUserSettings().guestsPerEngagement;
  // The cost in the settings is for one block of guests. With 50 guests a block, a party of 150
  // pays three times the cost. A block size of zero makes the booster free instead of dividing by
  // zero.
  return guestsPerEngagement == 0 ? 0 : booster.cost * (party.max_guests / guestsPerEngagement);
}

int PartyFansManager::GetPartyMultiplierValue(int scene_id) {
  const FansParty* party = GetFansPartyBySceneId(scene_id);
  const auto multiplier = party ? GetFanBoosterById(party->multiplier_id) : std::nullopt;
  // Never below 1, because CheckInvitation and ApplyMultiplier divide by it. A missing party or
  // booster also counts as normal speed.
  return multiplier ? std::max(multiplier->value, 1) : 1;
}

bool PartyFansManager::AreBoostersFree(int scene_id) const {
  return scene_id <= kFirstPartyId &&
         GetFansOnboardingStatus() <= FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START;
}

// The leader id matters only for a leader booster. The booster is applied before anything is
// charged, so a refusal leaves the cash, the stored parties and the analytics as they were.
bool PartyFansManager::BuyBooster(int scene_id, int booster_id, int party_leader_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  const std::optional<FanBooster> booster = GetFanBoosterById(booster_id);
  if (!party || !booster) return false;
  const bool isApplied = booster->type == FAN_BOOSTER_TYPE::PARTY_LEADER
                             ? AssignLeader(*party, party_leader_id)
                             : ApplyMultiplier(*party, booster_id);
  if (!isApplied) return false;

  // A free booster still sends its event, with a price of 0.
  const int price = AreBoostersFree(scene_id) ? 0 : ScaledCost(*party, *booster);
  if (price != 0) Get<DataManager>().addCash(-price);
  SendBoosterEvent(*party, booster_id, price);
  SaveSettings();
  return true;
}

// Credits the time run so far, so that the rest of the invitation goes at the new speed.
bool PartyFansManager::ApplyMultiplier(FansParty& party, int booster_id) {
  // If TimerOf has to make the timer, it has no start date yet, and the purchase is refused below.
  std::optional<DateTime>& start = TimerOf(party).inviteStartDate;
  if (!party.IsInviting() || !start) return false;
  const int credited =
      SaturatedInt(Clock().Now() - *start) / GetPartyMultiplierValue(party.scene_id);
  party.invite_offset += credited;
  start = start->AddSeconds(credited);
  // Set after the credit is worked out, because that reads the multiplier held until now. For a
  // first multiplier bought 60 seconds into a 300 second invitation, the offset becomes 60 and the
  // start moves to now. At double speed (300 - 60) / 2 = 120 seconds remain.
  party.multiplier_id = booster_id;
  return true;
}

bool PartyFansManager::AssignLeader(FansParty& party, int leaderId) {
  // A leader serves one party at a time, and a party that is full or further on has nobody left to
  // invite.
  if (party.status >= FAN_PARTY_STATUS::FULL || IsLeaderBusy(leaderId)) return false;
  // An invitation that is already running keeps its clock, so the time spent on it is not lost.
  if (!party.IsInviting()) StartInvitationClock(party);
  party.status = FAN_PARTY_STATUS::AUTO_INVITING;
  ChangePartyLeader(party.scene_id, leaderId);
  SendPartyEvent(party);
  return true;
}

void PartyFansManager::ChangePartyLeader(int scene_id, int new_party_leader_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return;
  // The old leader is freed before the new one is taken, so that passing the same id twice leaves
  // that leader busy.
  SetLeaderStatus(party->party_leader_id, PARTY_LEADER_STATUS::AVAILABLE);
  SetLeaderStatus(new_party_leader_id, PARTY_LEADER_STATUS::BUSY);
  party->party_leader_id = new_party_leader_id;
}

void PartyFansManager::SetLeaderStatus(int leaderId, int status) {
  for (PartyLeader& leader : _partyLeaders) {
    // An id that is not in the list changes nothing.
    if (leader.id == leaderId) leader.status = status;
  }
}

bool PartyFansManager::IsLeaderBusy(int leaderId) const {
  return std::ranges::any_of(_partyLeaders, [leaderId](const PartyLeader& leader) {
    return leader.id == leaderId && leader.status == PARTY_LEADER_STATUS::BUSY;
  });
}

void PartyFansManager::SendBoosterEvent(const FansParty& party, int booster_id, int price) {
  // Built after the booster has been applied, so the event reports the new multiplier, offset and
  // leader.
  const PartyMultiplierBody body{.scene_id = party.scene_id,
                                 .offset = party.invite_offset,
                                 .multiplier_value = GetPartyMultiplierValue(party.scene_id),
                                 .invites_left = CalculateInvitesLeft(party.scene_id),
                                 .leader_id = party.party_leader_id};
  // The price goes out negative, as cash that leaves the player.
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::FAN_BOOSTER, CURRENCY_TYPE::CASH,
                                            -price, SOURCE_TYPE::FAN_BOOSTER_ID, booster_id, true,
                                            ToJson(body));
}

}  // namespace mm
