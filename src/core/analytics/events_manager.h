#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/analytics/event_queue.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/stored_userdata.h"

namespace mm {

// Keeps the analytics queue in the preferences and posts it, one request at a time. There is no
// retry timer: what could not be delivered goes with the next send.
class WexaAnalyticsEventsManager : public IWexaAnalytics {
 public:
  // Where the queue of events not yet sent is stored.
  static constexpr char kQueueKey[] = "events";

  void tokenToSend(std::string token) override { _tokenToSend = std::move(token); }
  void AddAuthEventToStack(const PartyPrefabData& partyPrefabData) override;
  void AddEventToStack(int eventType, std::optional<std::string> eventInfo, bool toSend) override;
  void DeleteData() override;

 protected:
  void OnCreate() override;

 private:
  void AddEvent(int eventType, std::optional<NestedJsonText> eventInfo, bool toSend);
  Events MakeEvent(int eventType, std::optional<NestedJsonText> eventInfo) const;
  NestedJsonText PreferenceSnapshotGetter(const PartyPrefabData& partyPrefabData) const;
  bool HasAccount() const;

  Task<> Send();
  // The ids of the events that the next request carries.
  std::vector<std::string> EventsToCarry();
  bool HandleAnswers(const std::vector<EventResponse>& answers);
  void AdoptAccount(const Userdata& user);
  void Save() const;

  EventQueue _eventsStack;
  std::optional<std::string> _tokenToSend;
  std::optional<std::string> _sessionId;
  // A cache: each event carries the player's profile, which changes far less often.
  mutable StoredUserdata _user;
  bool _pauseFlag = false;  // A request is under way.
};

}  // namespace mm
