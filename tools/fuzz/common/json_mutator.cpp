#include "tools/fuzz/common/json_mutator.h"

#include <map>

#include "tools/fuzz/common/hostile_values.h"

namespace mm::fuzz {
namespace {

// A run of the app is slow, so each carries a change for about this many fields.
constexpr int kFieldsPerChange = 40;
constexpr int kFewestChangesAllowed = 3;

// Where a value stands, whatever its index in any list: "/user_scenes/*/tasks/*/cost". Drawing
// a field first keeps a long list from taking all the attention.
using Field = std::string;
using Visitor = std::function<Json(const Field&, Json)>;

std::optional<Json> EmbeddedDocument(const Json& value) {
  if (!value.IsString()) return std::nullopt;
  const std::string text = value.AsString();
  return text.starts_with('{') || text.starts_with('[') ? Json::Parse(text) : std::nullopt;
}

// Rebuilds a value from its leaves up, from what the visitor makes of each piece.
Json Rebuild(const Json& value, const Field& field, const Visitor& visit) {
  if (const std::optional<Json> inner = EmbeddedDocument(value)) {
    return Rebuild(*inner, field, visit).Dump();
  }
  Json rebuilt = value.IsArray() ? Json::Array() : value.IsObject() ? Json::Object() : value;
  for (const Json& item : value.Items()) {
    rebuilt.Push(Rebuild(item, field + "/*", visit));
  }
  for (const JsonMember& member : value.Members()) {
    rebuilt.Set(member.name, Rebuild(member.value, field + '/' + member.name, visit));
  }
  return visit(field, std::move(rebuilt));
}

struct Change {
  static constexpr int kEveryInstance = -1;

  int instance = kEveryInstance;
  uint64_t seed = 0;
  int instancesSeen = 0;
};

}  // namespace

Json MutateJson(const Json& document, Random& random, const ByteMutator& mutateBytes) {
  std::map<Field, int> instances;
  std::vector<Json> scalars;
  Rebuild(document, "", [&](const Field& field, Json value) {
    if (value.Size() == 0) scalars.push_back(value);
    if (!field.empty()) ++instances[field];
    return value;
  });
  if (instances.empty()) return document;

  std::map<Field, Change> changes;
  const int most = kFewestChangesAllowed + static_cast<int>(instances.size()) / kFieldsPerChange;
  for (int left = random.Range(0, most); left >= 0; --left) {
    const auto [field, count] = random.Pick(instances);
    changes[field] = {random.Chance(0.5f) ? Change::kEveryInstance : random.Range(0, count),
                      random.Next()};
  }
  return Rebuild(document, "", [&](const Field& field, Json value) {
    const auto entry = changes.find(field);
    if (entry == changes.end()) return value;
    Change& change = entry->second;
    const int index = change.instancesSeen++;
    if (change.instance != Change::kEveryInstance && change.instance != index) return value;
    return HostileValues(change.seed, scalars, mutateBytes).InPlaceOf(value);
  });
}

}  // namespace mm::fuzz
