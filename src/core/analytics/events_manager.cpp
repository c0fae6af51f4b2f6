/*
 * Queues analytics events, stores the queue after each addition and posts it to the server.
 * AddEvent is the common path: it builds the event, saves, and starts Send unless a request is
 * already under way. Send picks events by id, awaits the answer and removes them only if the
 * answer was handled, so a failure leaves them queued. Without an account, a request carries just
 * the NEW_USER event, whose answer supplies the id and token that are then written into everything
 * still waiting.
 */
#include "core/analytics/events_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/analytics/preference_snapshot.h"
#include "core/backend/async_http_client.h"
#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "platform/platform.h"

namespace mm {

void WexaAnalyticsEventsManager::OnCreate() {
  for (Events& event : LoadJsonOr<std::vector<Events>>(*this, kQueueKey)) {
    // The server refuses a whole batch for one event without an id, and would do so for ever.
    if (!event.event_id.empty()) _eventsStack.Add(std::move(event));
  }
  // Writes the filtered queue back, so the events dropped above do not return at the next start.
  Save();
}

void WexaAnalyticsEventsManager::AddAuthEventToStack(const PartyPrefabData& partyPrefabData) {
  // Must be worked out before AddEvent, which would make the queue non-empty. A device with no
  // account but with events waiting therefore gets AUTH here, and EventsToCarry supplies the
  // NEW_USER event if none is queued.
  const bool isKnown = HasAccount() || !_eventsStack.IsEmpty();
  NestedJsonText snapshot = PreferenceSnapshotGetter(partyPrefabData);
  Userdata::ResetAdsMetrics(*this);
  // Set before the event is made, so that the session's first event already carries the new id.
  _sessionId = Rng().Uuid();
  AddEvent(isKnown ? EVENT_TYPE::AUTH : EVENT_TYPE::NEW_USER, std::move(snapshot), true);
}

void WexaAnalyticsEventsManager::AddEventToStack(int eventType,
                                                 std::optional<std::string> eventInfo,
                                                 bool toSend) {
  std::optional<NestedJsonText> info;
  if (eventInfo) info = NestedJsonText(std::move(*eventInfo));
  AddEvent(eventType, std::move(info), toSend);
}

void WexaAnalyticsEventsManager::AddEvent(int eventType, std::optional<NestedJsonText> eventInfo,
                                          bool toSend) {
  _eventsStack.Add(MakeEvent(eventType, std::move(eventInfo)));
  Save();
  // An event added during a request is not sent when that request ends; it waits for the next call
  // that sends.
  if (toSend && !_pauseFlag) Send();
}

void WexaAnalyticsEventsManager::DeleteData() {
  _eventsStack.Clear();
  Prefs().DeleteKey(kQueueKey);
}

Events WexaAnalyticsEventsManager::MakeEvent(int eventType,
                                             std::optional<NestedJsonText> eventInfo) const {
  return {.key = eventType,
          .value = {.basic_info = BasicInfo::Now(*this),
                    .user = _user.Get(*this),
                    .device_id = System().device.uniqueId,
                    .device_info = System().device,
                    .session_id = _sessionId,
                    .event_info = std::move(eventInfo)},
          .event_id = Rng().Uuid()};
}

NestedJsonText WexaAnalyticsEventsManager::PreferenceSnapshotGetter(
    const PartyPrefabData& partyPrefabData) const {
  const Ref<PreferenceSnapshotReadAhead> ahead = Find<PreferenceSnapshotReadAhead>();
  return PreferenceSnapshot(Prefs(), partyPrefabData, ahead.Get());
}

bool WexaAnalyticsEventsManager::HasAccount() const { return Prefs().HasKey("user_id"); }

Task<> WexaAnalyticsEventsManager::Send() {
  if (!Http().IsReachable()) {
    _eventsStack.MarkOffline();
    co_return;
  }
  // Queued before the ids are gathered, so that the token can travel in this very request. The
  // exchange empties the member, so one token makes one event, and passing false keeps this from
  // starting a second Send.
  if (_tokenToSend) AddEventToStack(EVENT_TYPE::PUSH_TOKEN, std::exchange(_tokenToSend, {}), false);

  _pauseFlag = true;
  // Fixes what this request carries. Events added during the await are not in the list, so Remove
  // leaves them queued.
  const std::vector<std::string> carried = EventsToCarry();
  const auto answers = co_await Get<AsyncHttpClient>().Post<std::vector<EventResponse>>(
      ApiUrl("/events"), ToJson(EventsBody{_eventsStack.ToJsonArray(carried)}),
      {UserToken::Get(*this)});

  if (!answers) {
    _eventsStack.MarkOffline();
  } else if (HandleAnswers(*answers)) {
    _eventsStack.Remove(carried);
  }
  _pauseFlag = false;
  Save();
}

// Until the account exists only the event that creates it is sent.
std::vector<std::string> WexaAnalyticsEventsManager::EventsToCarry() {
  if (HasAccount()) return _eventsStack.Ids();
  if (auto first = _eventsStack.OldestIdOf(EVENT_TYPE::NEW_USER)) return {std::move(*first)};
  // No party data is at hand here, so the snapshot holds the stored keys alone.
  Events newUser = MakeEvent(EVENT_TYPE::NEW_USER, PreferenceSnapshotGetter({}));
  std::string id = newUser.event_id;
  _eventsStack.Add(std::move(newUser));
  return {std::move(id)};
}

bool WexaAnalyticsEventsManager::HandleAnswers(const std::vector<EventResponse>& answers) {
  try {
    for (const EventResponse& answer : answers) {
      if (answer.event_type == EVENT_TYPE::PUSH_TOKEN) _tokenToSend.reset();
      // An answer without a user becomes an empty Userdata, which AdoptAccount rejects by
      // throwing. The catch below then returns false, and the NEW_USER event stays queued for
      // another try.
      if (answer.event_type == EVENT_TYPE::NEW_USER) AdoptAccount(answer.user.value_or(Userdata()));
    }
    return true;
  } catch (const std::exception& error) {
    AppLog::ToFirebase(*this,
                       fmt::format("Error parsing event response, received: {}\nat: {}",
                                   WexaLogger::Excerpt(*this, ToJson(answers)), error.what()));
    return false;
  }
}

void WexaAnalyticsEventsManager::AdoptAccount(const Userdata& user) {
  // Checked before anything is raised or assigned, so half an account reaches neither the
  // listeners nor the queue.
  if (user.user_id.empty() || user.token.empty()) {
    throw std::runtime_error("the new account has no id or no token");
  }
  UserDataUpdated.Raise(user);
  _eventsStack.AssignTo(user);
}

void WexaAnalyticsEventsManager::Save() const {
  Prefs().SetString(kQueueKey, _eventsStack.ToJsonArray());
}

}  // namespace mm
