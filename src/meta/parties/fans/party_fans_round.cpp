// One round of a fan party: the player's actions and the clocks between them.

#include <algorithm>
#include <cmath>

#include "core/analytics/event_bodies.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/clock.h"

namespace mm {
namespace {

constexpr int kMsPerSecond = 1000;

}  // namespace

// Starts the clock whatever the status, so it is meant for a party with no invitation under way: a
// second call would begin the wait again.
void PartyFansManager::InviteGuest(int scene_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return;
  StartInvitationClock(*party);
  party->status = FAN_PARTY_STATUS::INVITING;
  SaveSettings();
  SendPartyEvent(*party);
}

void PartyFansManager::StartInvitationClock(FansParty& party) {
  TimerOf(party).inviteStartDate = Clock().Now();
  // The start date decides when the invitation ends. This field only holds the time left, which
  // CheckInvitation refreshes.
  party.invite_duration = party.max_invite_duration;
}

// Adds no guests, as UpdateInviting did that when the time ran out. It only decides whether the
// party can invite again or is full.
void PartyFansManager::GetGuest(int scene_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return;
  if (party->current_guests < party->max_guests) {
    party->status = FAN_PARTY_STATUS::AVAILABLE;
  } else {
    FillParty(*party);
  }
  SaveSettings();
  SendPartyEvent(*party);
}

void PartyFansManager::FillParty(FansParty& party) {
  // The last batch may overshoot: 40 guests and a batch of 10 in a party of 45 end as 45.
  party.current_guests = party.max_guests;
  party.status = FAN_PARTY_STATUS::FULL;
  // The leader is freed before the id is cleared, since the id is what finds the leader.
  SetLeaderStatus(party.party_leader_id, PARTY_LEADER_STATUS::AVAILABLE);
  party.party_leader_id = kNoLeader;
}

void PartyFansManager::StartParty(int scene_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  // Only a full party starts, so a second call cannot restart the clock of a party that is on.
  if (party && party->status == FAN_PARTY_STATUS::FULL) {
    party->status = FAN_PARTY_STATUS::ON_GOING;
    party->party_duration = party->max_party_duration;
    FansPartyTimer& timer = TimerOf(*party);
    timer.inviteStartDate.reset();
    timer.partyStartDate = Clock().Now();
    SaveSettings();
    SendPartyEvent(*party);
  }
  if (scene_id != kFirstPartyId) return;
  // Passes through the steps one at a time until the onboarding waits for the end of the party; if
  // it is already there or further, nothing changes.
  while (GetFansOnboardingStatus() < FANS_ONBOARDING::WAIT_FOR_PARTY_TO_END) {
    IncrementFansOnboarding();
  }
}

void PartyFansManager::CollectFans(int scene_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  // The status changes right below, so a second tap finds the party available and is not paid
  // again.
  if (!party || party->status != FAN_PARTY_STATUS::COMPLETED) return;
  party->status = FAN_PARTY_STATUS::AVAILABLE;
  party->party_duration = 0;
  party->current_guests = 0;
  party->multiplier_id = kNoMultiplier;
  party->invite_offset = 0;
  party->party_leader_id = kNoLeader;
  // Each round gets its own id, which lets the analytics tell the rounds of one party apart.
  party->clicker_id = ++_fanClickerId;
  Get<DataManager>().addCash(party->collectReward);
  SaveSettings();
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::FANS_COLLECT, CURRENCY_TYPE::CASH,
                                            party->collectReward, SOURCE_TYPE::PARTY_ID, scene_id,
                                            true);
}

// Adds the batch without a clock, an analytics event or a report of claimed fans.
void PartyFansManager::AddOnboardingGuests(int scene_id) {
  FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return;
  party->current_guests += party->invite_count;
  party->status = FAN_PARTY_STATUS::AVAILABLE;
  SaveSettings();
}

void PartyFansManager::UpdateAllFansParties() {
  // Nothing called from here may add a party, because that could move the list during the loop.
  // Adding a timer is fine, as it goes to another list.
  for (FansParty& party : _fansParties)
    UpdatePartyData(party);
}

void PartyFansManager::UpdatePartyData(FansParty& party) {
  switch (party.status) {
    case FAN_PARTY_STATUS::INVITING:
      return UpdateInviting(party);
    case FAN_PARTY_STATUS::AUTO_INVITING:
      return UpdateAutoInviting(party);
    case FAN_PARTY_STATUS::ON_GOING:
      return UpdateOnGoing(party);
    // The other states wait for the player, not for the clock.
    default:
      return;
  }
}

std::optional<float> PartyFansManager::CheckInvitation(FansParty& party) {
  // A party whose timer was lost starts its invitation again from now.
  if (!TimerOf(party).inviteStartDate) StartInvitationClock(party);
  const int speed = GetPartyMultiplierValue(party.scene_id);
  // The length in real time. For 600 seconds with 60 credited at double speed it is 540 * 1000 / 2
  // = 270000 ms.
  const float lengthMs =
      static_cast<float>(party.max_invite_duration - party.invite_offset) * kMsPerSecond / speed;
  const double elapsedMs = (Clock().Now() - *TimerOf(party).inviteStartDate) * kMsPerSecond;
  if (elapsedMs >= lengthMs) return lengthMs;
  // Turns real time back into seconds of the invitation. In the example above, after 100 real
  // seconds, (270000 - 100000) * 2 / 1000 = 340 are left, not the 170 that the player will wait.
  party.invite_duration = static_cast<int>((lengthMs - elapsedMs) * speed / kMsPerSecond);
  return std::nullopt;
}

void PartyFansManager::UpdateInviting(FansParty& party) {
  if (!CheckInvitation(party)) return;
  party.current_guests += party.invite_count;
  party.invite_duration = 0;
  party.invite_offset = 0;
  // The new status keeps later updates from adding the same guests again.
  party.status = FAN_PARTY_STATUS::FINISHED_INVITE;
  TimerOf(party).inviteStartDate.reset();
  Get<DataManager>().InvokeClaimedFans(party.invite_count);
  SaveSettings();
  SendPartyEvent(party);
}

// One batch an update: the next invitation is timed from the end of this one, so that repeated
// updates catch up.
void PartyFansManager::UpdateAutoInviting(FansParty& party) {
  const std::optional<float> lengthMs = CheckInvitation(party);
  if (!lengthMs) return;
  std::optional<DateTime>& start = TimerOf(party).inviteStartDate;
  // With a start at 12:00:00 and a length of 270 seconds, an update at 12:10:00 moves the start to
  // 12:04:30, and the next update measures from there.
  start = start->AddMilliseconds(std::trunc(*lengthMs));
  // The credit belongs to the batch that has just ended; the next one runs its full length.
  party.invite_offset = 0;
  party.current_guests += party.invite_count;
  Get<DataManager>().InvokeClaimedFans(party.invite_count);
  if (party.current_guests >= party.max_guests) {
    FillParty(party);
    AdvanceOnboardingFrom(FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START, party.scene_id);
    // The order matters: if the call above brings the onboarding to this step, this one moves it
    // on as well.
    AdvanceOnboardingFrom(FANS_ONBOARDING::WAIT_FOR_PARTY_TO_END, party.scene_id);
    SendPartyEvent(party);
  }
  // The events have counted these guests: unsaved, a restart would report them again.
  SaveSettings();
}

void PartyFansManager::UpdateOnGoing(FansParty& party) {
  const double elapsed = Clock().Now() - TimerOf(party).partyStartDate.value_or(DateTime());
  if (elapsed < party.max_party_duration) {
    // Rounding the elapsed time down keeps at least one second on display until the party is over:
    // 59.9 of 60 seconds leaves 1.
    party.party_duration = party.max_party_duration - static_cast<int>(std::floor(elapsed));
    return;
  }
  party.party_duration = 0;
  party.status = FAN_PARTY_STATUS::COMPLETED;
  AdvanceOnboardingFrom(FANS_ONBOARDING::WAIT_FOR_PARTY_TO_END, party.scene_id);
  SendPartyEvent(party);
}

int PartyFansManager::CalculatePartyProgress(int scene_id) {
  const FansParty* party = GetFansPartyBySceneId(scene_id);
  if (!party) return 0;
  // Also keeps a party without a guest limit from dividing by zero.
  if (party->status >= FAN_PARTY_STATUS::FULL || party->max_guests == 0) return 100;
  const float share = static_cast<float>(party->current_guests) / party->max_guests;
  // Rounded to the nearest percent: 7 guests of 45 give 16.
  return static_cast<int>(std::nearbyint(share * 100));
}

int PartyFansManager::CalculateInvitesLeft(int sceneID) {
  const FansParty* party = GetFansPartyBySceneId(sceneID);
  // A batch size of zero would divide by zero below.
  if (!party || party->invite_count == 0) return 0;
  return (party->max_guests - party->current_guests) / party->invite_count;
}

int PartyFansManager::GetIconBadgeCount() const {
  return static_cast<int>(std::ranges::count_if(_fansParties, [](const FansParty& party) {
    // Parties that are ready to invite count too, not only those with something to collect.
    return !party.IsInviting() && party.status != FAN_PARTY_STATUS::ON_GOING;
  }));
}

// Progress and invites left are looked up by scene id in the stored list, so the party must be
// updated there before this is called.
void PartyFansManager::SendPartyEvent(const FansParty& party) {
  const FansPartyBody body{.scene_id = party.scene_id,
                           .scene_progress = CalculatePartyProgress(party.scene_id),
                           .scene_status = party.status,
                           .invites_left = CalculateInvitesLeft(party.scene_id),
                           .clicker_id = party.clicker_id};
  Get<IWexaAnalytics>().AddEventToStack(EVENT_TYPE::FANS_PARTY, ToJson(body), true);
}

}  // namespace mm
