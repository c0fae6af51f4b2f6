#pragma once

#include <optional>
#include <string>

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

inline constexpr int kNoLeader = -1;
inline constexpr int kNoMultiplier = -1;
inline constexpr int kLeaderCount = 4;

// The timed game around a finished party: invite guests, start, wait, collect, and again.
struct FansParty {
  int scene_id = 0;
  // Identifies the current round.
  int clicker_id = 0;
  int status = FAN_PARTY_STATUS::AVAILABLE;
  int invite_count = 0;
  int current_guests = 0;
  int max_guests = 0;
  // Seconds left while the party is on.
  int party_duration = 0;
  int max_party_duration = 0;
  // Unboosted seconds left of the running invitation.
  int invite_duration = 0;
  int max_invite_duration = 0;
  // Unboosted seconds already credited when a multiplier was bought.
  int invite_offset = 0;
  int party_leader_id = kNoLeader;
  int multiplier_id = kNoMultiplier;
  int collectReward = 0;

  bool IsInviting() const {
    return status == FAN_PARTY_STATUS::INVITING || status == FAN_PARTY_STATUS::AUTO_INVITING;
  }

  void Fields(JsonFields& f) {
    f("scene_id", scene_id);
    f("clicker_id", clicker_id);
    f("status", status);
    f("invite_count", invite_count);
    f("current_guests", current_guests);
    f("max_guests", max_guests);
    f("party_duration", party_duration);
    f("max_party_duration", max_party_duration);
    f("invite_duration", invite_duration);
    f("max_invite_duration", max_invite_duration);
    f("invite_offset", invite_offset);
    f("party_leader_id", party_leader_id);
    f("multiplier_id", multiplier_id);
    f("collectReward", collectReward);
  }
};

// The wall-clock dates of one fan party, so that it runs on while the app is closed.
struct FansPartyTimer {
  int sceneID = 0;
  std::optional<DateTime> inviteStartDate;
  std::optional<DateTime> partyStartDate;

  void Fields(JsonFields& f) {
    // The stored form has this member and it is always null.
    Json timer;
    f("sceneID", sceneID);
    f("timer", timer);
    f("inviteStartDate", inviteStartDate);
    f("partyStartDate", partyStartDate);
  }
};

struct FanBooster {
  int id = 0;
  int type = FAN_BOOSTER_TYPE::PARTY_LEADER;
  std::string name;
  // A multiplier's speed factor; on a party's copy of the leader row, that party's leader.
  int value = 0;
  int cost = 0;

  void Fields(JsonFields& f) {
    f("id", id);
    f("type", type);
    f("name", name);
    f("value", value);
    f("cost", cost);
  }
};

// A squad member who can run the invitations of one party at a time.
struct PartyLeader {
  int id = 0;
  int status = PARTY_LEADER_STATUS::AVAILABLE;

  void Fields(JsonFields& f) {
    f("id", id);
    f("status", status);
  }
};

}  // namespace mm
