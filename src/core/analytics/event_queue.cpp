#include "core/analytics/event_queue.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>

namespace mm {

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
  size_t room = _entries.size() + 2;
  for (const Entry& entry : _entries) {
    room += entry.json.Text().size();
  }
  std::string text;
  text.reserve(room);
  text += '[';
  for (const Entry& entry : _entries) {
    if (text.size() > 1) text += ',';
    text += entry.json.Text();
  }
  text += ']';
  return text;
}

NestedJsonText EventQueue::ToJsonArray(const std::vector<std::string>& ids) const {
  std::map<std::string_view, const NestedJsonText*> queued;
  for (const Entry& entry : _entries) {
    queued.emplace(entry.event.event_id, &entry.json);
  }
  std::vector<const NestedJsonText*> carried;
  for (const std::string& id : ids) {
    if (const auto found = queued.find(id); found != queued.end()) carried.push_back(found->second);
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
  NestedJsonText json = ToNestedJson(event);
  _entries.push_back({std::move(event), std::move(json)});
}

void EventQueue::Remove(const std::vector<std::string>& delivered) {
  const std::set<std::string_view> ids(delivered.begin(), delivered.end());
  std::erase_if(_entries, [&](const Entry& entry) { return ids.contains(entry.event.event_id); });
}

void EventQueue::MarkOffline() {
  for (auto& [event, json] : _entries) {
    if (event.value.basic_info.is_offline) continue;
    event.value.basic_info.is_offline = true;
    json = ToNestedJson(event);
  }
}

void EventQueue::AssignTo(const Userdata& account) {
  for (auto& [event, json] : _entries) {
    event.value.basic_info.user_id = account.user_id;
    event.value.user.user_id = account.user_id;
    event.value.user.token = account.token;
    json = ToNestedJson(event);
  }
}

}  // namespace mm
