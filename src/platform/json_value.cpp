#include "platform/json_value.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <utility>
#include "platform/strings.h"

namespace mm {
namespace {

const Json kNull;

// 0.1f widens to 0.10000000149...; going through its shortest text keeps it 0.1.
double Widen(float value) { return ParseDouble(fmt::format("{}", value)).value_or(value); }

std::optional<int64_t> Truncate(std::optional<double> value) {
  constexpr double kLimit = 9.2e18;
  if (!value || !(std::abs(*value) < kLimit)) return std::nullopt;
  return static_cast<int64_t>(*value);
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
Json::Json(int value) : _kind(Kind::Int), _integer(value) {}
Json::Json(int64_t value) : _kind(Kind::Int), _integer(value) {}
Json::Json(float value) : _kind(Kind::Real), _real(Widen(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(const char* value) : _kind(Kind::String), _text(value) {}
Json::Json(std::string_view value) : _kind(Kind::String), _text(value) {}
Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

// Copies first, so that a value can be assigned one of its own members.
Json& Json::operator=(const Json& other) { return *this = Json(other); }

bool Json::operator==(const Json& other) const = default;

Json Json::Object() {
  Json json;
  json._kind = Kind::Object;
  return json;
}

Json Json::Array() {
  Json json;
  json._kind = Kind::Array;
  return json;
}

std::optional<bool> Json::ToBool() const {
  if (const std::optional<bool> word = ParseBool(_text)) return word;
  if (const std::optional<double> number = ToReal()) return *number != 0;
  return std::nullopt;
}

std::optional<int64_t> Json::ToInteger() const {
  if (IsBool() || IsInt()) return _integer;
  if (const std::optional<int64_t> exact = ParseInt64(_text)) return exact;
  return Truncate(ToReal());
}

std::optional<double> Json::ToReal() const {
  if (IsBool() || IsInt()) return static_cast<double>(_integer);
  if (_kind == Kind::Real) return _real;
  return ParseDouble(_text);
}

std::optional<std::string> Json::ToText() const {
  if (IsString()) return _text;
  if (IsBool() || IsNumber()) return Dump();
  return std::nullopt;
}

bool Json::AsBool(bool fallback) const { return ToBool().value_or(fallback); }

int Json::AsInt(int fallback) const {
  const std::optional<int64_t> value = ToInteger();
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

int64_t Json::AsInt64(int64_t fallback) const { return ToInteger().value_or(fallback); }

float Json::AsFloat(float fallback) const { return static_cast<float>(AsDouble(fallback)); }

double Json::AsDouble(double fallback) const { return ToReal().value_or(fallback); }

std::string Json::AsString(std::string_view fallback) const {
  return ToText().value_or(std::string(fallback));
}

const Json* Json::Find(std::string_view name) const {
  const auto member = std::ranges::find(_members, name, &JsonMember::name);
  return member == _members.end() ? nullptr : &member->value;
}

Json* Json::Find(std::string_view name) {
  return const_cast<Json*>(std::as_const(*this).Find(name));
}

const Json& Json::operator[](std::string_view name) const {
  const Json* member = Find(name);
  return member ? *member : kNull;
}

const Json& Json::operator[](int index) const {
  return index >= 0 && index < std::ssize(_items) ? _items[index] : kNull;
}

int Json::Size() const { return static_cast<int>(_items.size() + _members.size()); }

Json& Json::Set(std::string_view name, Json value) {
  if (!IsObject()) *this = Object();
  if (Json* member = Find(name)) {
    *member = std::move(value);
  } else {
    _members.push_back({std::string(name), std::move(value)});
  }
  return *this;
}

Json& Json::Push(Json value) {
  if (!IsArray()) *this = Array();
  _items.push_back(std::move(value));
  return *this;
}

void Json::Remove(std::string_view name) {
  std::erase_if(_members, [name](const JsonMember& member) { return member.name == name; });
}

void Json::EditTexts(const TextEdit& edit, std::string_view member) {
  if (IsString()) edit(member, _text);
  for (Json& item : _items) {
    item.EditTexts(edit, {});
  }
  for (JsonMember& held : _members) {
    held.value.EditTexts(edit, held.name);
  }
}

}  // namespace mm
