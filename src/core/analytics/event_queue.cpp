#include "core/analytics/event_queue.h"

#include <map>
#include <set>
#include <string_view>

namespace mm {

std::vector<Events> EventQueue::All() const {
  std::vector<Events> events;
  for (const Entry& entry : _entries) {
    events.push_back(entry.event);
  }
  return events;
}

std::string EventQueue::ToJsonArray() const {
  std::string text = "[";
  for (const Entry& entry : _entries) {
    if (text.size() > 1) text += ',';
    text += entry.json;
  }
  text += ']';
  return text;
}

std::string EventQueue::ToJsonArray(const std::vector<Events>& events) const {
  std::map<std::string_view, const std::string*> queued;
  for (const Entry& entry : _entries) {
    queued.emplace(entry.event.event_id, &entry.json);
  }
  std::string text = "[";
  for (const Events& event : events) {
    if (text.size() > 1) text += ',';
    const auto found = queued.find(event.event_id);
    text += found != queued.end() ? *found->second : ToJson(event);
  }
  text += ']';
  return text;
}

void EventQueue::Add(Events event) {
  std::string json = ToJson(event);
  _entries.push_back({std::move(event), std::move(json)});
}

void EventQueue::Remove(const std::vector<Events>& delivered) {
  std::set<std::string_view> ids;
  for (const Events& event : delivered) {
    ids.insert(event.event_id);
  }
  std::erase_if(_entries, [&](const Entry& entry) { return ids.contains(entry.event.event_id); });
}

void EventQueue::MarkOffline() {
  for (auto& [event, json] : _entries) {
    if (event.value.basic_info.is_offline) continue;
    event.value.basic_info.is_offline = true;
    json = ToJson(event);
  }
}

void EventQueue::AssignTo(const Userdata& account) {
  for (auto& [event, json] : _entries) {
    event.value.basic_info.user_id = account.user_id;
    event.value.user.user_id = account.user_id;
    event.value.user.token = account.token;
    json = ToJson(event);
  }
}

}  // namespace mm
