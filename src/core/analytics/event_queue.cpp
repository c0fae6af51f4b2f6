/*
 * Holds events in order and turns them into JSON arrays, either whole for storage or by id for a
 * request. Both arrays are joined from text cached in each entry, so whatever changes an event
 * must also reset its cached text, or the old version would be stored and sent. Json() writes a
 * dropped text again when it is next asked for.
 */
#include "core/analytics/event_queue.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace mm {

const NestedJsonText& EventQueue::Entry::Json() const {
  if (!json) json = ToNestedJson(event);
  return *json;
}

std::vector<std::string> EventQueue::Ids() const {
  std::vector<std::string> ids;
  for (const Entry& entry : _entries) {
    ids.push_back(entry.event.event_id);
  }
  return ids;
}

std::optional<std::string> EventQueue::OldestIdOf(int key) const {
  const auto oldest =
      std::ranges::find(_entries, key, [](const Entry& entry) { return entry.event.key; });
  if (oldest == _entries.end()) return std::nullopt;
  return oldest->event.event_id;
}

std::string EventQueue::ToJsonArray() const {
  // Two brackets and a comma for each event, one more than needed: three events reserve 5 and use
  // 4.
  size_t room = _entries.size() + 2;
  for (const Entry& entry : _entries) {
    room += entry.Json().Text().size();
  }
  std::string text;
  text.reserve(room);
  text += '[';
  for (const Entry& entry : _entries) {
    if (text.size() > 1) text += ',';
    text += entry.Json().Text();
  }
  text += ']';
  return text;
}

NestedJsonText EventQueue::ToJsonArray(const std::vector<std::string>& ids) const {
  // The keys are views into the queued events and the pointers lead to their entries, so the queue
  // must not change while this function runs. An id that is no longer queued is skipped.
  std::map<std::string_view, const Entry*> queued;
  for (const Entry& entry : _entries) {
    queued.emplace(entry.event.event_id, &entry);
  }
  std::vector<const NestedJsonText*> carried;
  for (const std::string& id : ids) {
    if (const auto found = queued.find(id); found != queued.end()) {
      carried.push_back(&found->second->Json());
    }
  }
  NestedJsonText text;
  // The brackets and a comma between each two.
  text.ReserveFor(carried, carried.size() + 1);
  text.Append("[");
  for (const NestedJsonText* event : carried) {
    if (text.Text().size() > 1) text.Append(",");
    text.Append(*event);
  }
  text.Append("]");
  return text;
}

void EventQueue::Add(Events event) {
  // The text must be made before the next line moves the event away.
  NestedJsonText json = ToNestedJson(event);
  _entries.push_back({std::move(event), std::move(json)});
}

void EventQueue::Remove(const std::vector<std::string>& delivered) {
  const std::set<std::string_view> ids(delivered.begin(), delivered.end());
  std::erase_if(_entries, [&](const Entry& entry) { return ids.contains(entry.event.event_id); });
}

void EventQueue::MarkOffline() {
  for (auto& [event, json] : _entries) {
    // An event already marked keeps its cached text, so repeated failures offline do not write the
    // whole queue again.
    if (event.value.basic_info.is_offline) continue;
    event.value.basic_info.is_offline = true;
    json.reset();
  }
}

void EventQueue::AssignTo(const Userdata& account) {
  for (auto& [event, json] : _entries) {
    event.value.basic_info.user_id = account.user_id;
    event.value.user.user_id = account.user_id;
    event.value.user.token = account.token;
    json.reset();
  }
}

}  // namespace mm
