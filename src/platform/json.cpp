#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace mm {
namespace {

// A null leaves the default in place; any other value must have converted.
template <typename T, typename Converted>
bool Assign(const Json& json, std::optional<Converted> converted, T& value) {
  if (converted) value = static_cast<T>(std::move(*converted));
  return converted || json.IsNull();
}

}  // namespace

bool JsonScalars::Read(const Json& json, bool& value) { return Assign(json, json.ToBool(), value); }

bool JsonScalars::Read(const Json& json, int& value) {
  const std::optional<int64_t> number = json.ToInteger();
  return std::in_range<int>(number.value_or(0)) && Assign(json, number, value);
}

bool JsonScalars::Read(const Json& json, int64_t& value) {
  return Assign(json, json.ToInteger(), value);
}

bool JsonScalars::Read(const Json& json, float& value) {
  const std::optional<double> number = json.ToReal();
  return std::abs(number.value_or(0)) <= std::numeric_limits<float>::max() &&
         Assign(json, number, value);
}

bool JsonScalars::Read(const Json& json, double& value) {
  return Assign(json, json.ToReal(), value);
}

bool JsonScalars::Read(const Json& json, std::string& value) {
  return Assign(json, json.ToText(), value);
}

bool JsonScalars::Read(const Json& json, DateTime& value) {
  return Assign(json, DateTime::Parse(json.AsString()), value);
}

std::string JsonScalars::WriteDate(const DateTime& value) {
  return value.IsUtc() || value == DateTime() ? value.ToIso() : value.ToIsoWithOffset();
}

bool JsonScalars::Read(const Json& json, Json& value) {
  value = json;
  return true;
}

void JsonFields::AppendName(std::string_view name) {
  if (std::exchange(_hasMember, true)) *_text += ',';
  json_text::AppendString(name, *_text);
  *_text += ':';
}

// A record is nearly always read with the fields that wrote it, in their order, so the member
// after the one last read is tried first: searched for from the start, a record of many members
// was read in a time that grew with the square of their number. A document's names are unique,
// so the member found there is the one that a search finds.
const Json* JsonFields::FindMember(std::string_view name) {
  const std::vector<JsonMember>& members = _source->Members();
  if (_nextMember < members.size() && members[_nextMember].name == name) {
    return &members[_nextMember++].value;
  }
  const auto found = std::ranges::find(members, name, &JsonMember::name);
  if (found == members.end()) return nullptr;
  _nextMember = static_cast<size_t>(found - members.begin()) + 1;
  return &found->value;
}

void JsonFields::operator()(std::string_view name, bool& value) { Visit(name, value); }
void JsonFields::operator()(std::string_view name, int& value) { Visit(name, value); }
void JsonFields::operator()(std::string_view name, int64_t& value) { Visit(name, value); }
void JsonFields::operator()(std::string_view name, float& value) { Visit(name, value); }
void JsonFields::operator()(std::string_view name, double& value) { Visit(name, value); }
void JsonFields::operator()(std::string_view name, std::string& value) { Visit(name, value); }

}  // namespace mm
