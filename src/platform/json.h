#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/date_time.h"
#include "platform/json_value.h"
#include "platform/nested_json_text.h"

// A record declares its members once and can then be read and written:
//
//   struct CardDto {
//     int type = 0;
//     std::optional<std::string> name;
//     void Fields(JsonFields& f) {
//       f("type", type);
//       f("card_name", name);
//     }
//   };
//
// A member may be a bool, a number, a string (or a NestedJsonText, which is one), an enumeration
// (its number), a DateTime (ISO 8601), a raw Json, another record, or an optional, smart pointer,
// vector, deque, set or map of those. Map keys are strings, integers or enumerations.
//
// Absent and null members keep their defaults (an optional or a pointer takes a null), unknown
// members are ignored and scalars convert into one another. Any other mismatch fails the read.

namespace mm {

template <typename T>
bool ReadJson(const Json& json, T& value);
template <typename T>
Json WriteJson(const T& value);
template <typename T>
void AppendJson(const T& value, std::string& out);

// The conversions that need no template.
struct JsonScalars {
  static bool Read(const Json& json, bool& value);
  static bool Read(const Json& json, int& value);
  static bool Read(const Json& json, int64_t& value);
  static bool Read(const Json& json, float& value);
  static bool Read(const Json& json, double& value);
  static bool Read(const Json& json, std::string& value);
  static bool Read(const Json& json, DateTime& value);
  static bool Read(const Json& json, Json& value);
  // A local time with its offset from UTC, so that a change of zone keeps the instant. The
  // default, which stands for "never", is no instant and has none.
  static std::string WriteDate(const DateTime& value);
};

// The visitor that a record's Fields function is given, for reading and for writing alike.
class JsonFields {
 public:
  static JsonFields Reader(const Json& source) { return JsonFields(&source, nullptr); }
  static JsonFields Writer(Json& target) { return JsonFields(nullptr, &target); }
  // Appends each member's compact text to `text`, as `Writer` and `Json::Dump` would give it,
  // without building the document: a long record list took twice as long through one.
  static JsonFields TextWriter(std::string& text) { return JsonFields(nullptr, nullptr, &text); }

  void operator()(std::string_view name, bool& value);
  void operator()(std::string_view name, int& value);
  void operator()(std::string_view name, int64_t& value);
  void operator()(std::string_view name, float& value);
  void operator()(std::string_view name, double& value);
  void operator()(std::string_view name, std::string& value);
  template <typename T>
  void operator()(std::string_view name, T& value) {
    Visit(name, value);
  }

  bool IsReading() const { return _source != nullptr; }
  bool Failed() const { return _failed; }

 private:
  JsonFields(const Json* source, Json* target, std::string* text = nullptr)
      : _source(source), _target(target), _text(text) {}

  template <typename T>
  void Visit(std::string_view name, T& value) {
    if (_text) {
      AppendName(name);
      AppendJson(value, *_text);
    } else if (_target) {
      _target->Set(name, WriteJson(value));
    } else if (const Json* member = FindMember(name)) {
      _failed |= !ReadJson(*member, value);
    }
  }

  // The separator before every member but the first, then the member's name.
  void AppendName(std::string_view name);
  // The source's member of that name, as `Json::Find` finds it.
  const Json* FindMember(std::string_view name);

  const Json* _source;
  Json* _target;
  std::string* _text;
  bool _failed = false;
  bool _hasMember = false;
  // Where the source's member after the one last read stands.
  size_t _nextMember = 0;
};

namespace json_detail {

template <typename T>
concept Scalar = requires(const Json& json, T& value) { JsonScalars::Read(json, value); };
template <typename T>
concept Record = requires(T& value, JsonFields& fields) { value.Fields(fields); };
template <typename T>
concept Optional = requires(T& value) { value.has_value(); };
template <typename T>
concept Pointer = requires { typename T::element_type; };
template <typename T>
concept Map = requires { typename T::mapped_type; };

template <typename T>
bool ReadNullable(const Json& json, T& value) {
  if (json.IsNull()) {
    value.reset();
    return true;
  }
  if constexpr (Optional<T>) {
    if (!value) value = typename T::value_type();
  } else {
    value = T(new typename T::element_type());
  }
  return ReadJson(json, *value);
}

template <typename T>
bool ReadMap(const Json& json, T& map) {
  map.clear();
  for (const JsonMember& member : json.Members()) {
    typename T::key_type key{};
    if (!ReadJson(Json(member.name), key) || !ReadJson(member.value, map[key])) return false;
  }
  return json.IsObject();
}

template <typename T>
bool ReadList(const Json& json, T& list) {
  list.clear();
  for (const Json& item : json.Items()) {
    auto element = typename T::value_type();
    if (!ReadJson(item, element)) return false;
    list.insert(list.end(), std::move(element));
  }
  return json.IsArray();
}

}  // namespace json_detail

template <typename T>
bool ReadJson(const Json& json, T& value) {
  if constexpr (json_detail::Scalar<T>) {
    return JsonScalars::Read(json, value);
  } else if constexpr (json_detail::Optional<T> || json_detail::Pointer<T>) {
    return json_detail::ReadNullable(json, value);
  } else if (json.IsNull()) {
    return true;
  } else if constexpr (std::is_same_v<T, NestedJsonText>) {
    std::string text;
    if (!JsonScalars::Read(json, text)) return false;
    value = NestedJsonText(std::move(text));
    return true;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    int64_t number = 0;
    if (!JsonScalars::Read(json, number)) return false;
    value = static_cast<T>(number);
    return static_cast<int64_t>(value) == number;
  } else if constexpr (json_detail::Record<T>) {
    if (!json.IsObject()) return false;
    JsonFields fields = JsonFields::Reader(json);
    value.Fields(fields);
    return !fields.Failed();
  } else if constexpr (json_detail::Map<T>) {
    return json_detail::ReadMap(json, value);
  } else {
    return json_detail::ReadList(json, value);
  }
}

template <typename T>
Json WriteJson(const T& value) {
  if constexpr (std::is_same_v<T, DateTime>) {
    return Json(JsonScalars::WriteDate(value));
  } else if constexpr (json_detail::Scalar<T> || std::is_convertible_v<T, std::string_view>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, NestedJsonText>) {
    return Json(value.Text());
  } else if constexpr (json_detail::Optional<T> || json_detail::Pointer<T>) {
    return value ? WriteJson(*value) : Json();
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else if constexpr (json_detail::Record<T>) {
    Json object = Json::Object();
    JsonFields fields = JsonFields::Writer(object);
    // One Fields function serves both directions; a writer changes nothing.
    const_cast<T&>(value).Fields(fields);
    return object;
  } else if constexpr (json_detail::Map<T>) {
    Json object = Json::Object();
    for (const auto& [key, element] : value) {
      object.Set(WriteJson(key).AsString(), WriteJson(element));
    }
    return object;
  } else {
    Json array = Json::Array();
    for (const auto& element : value) {
      array.Push(WriteJson<typename T::value_type>(element));
    }
    return array;
  }
}

// The compact text of `WriteJson(value).Dump()`, byte for byte, appended without the document.
// Each branch is WriteJson's, in its order. A record names each of its members once: of two of one
// name, the document would keep the last in the place of the first.
template <typename T>
void AppendJson(const T& value, std::string& out) {
  if constexpr (std::is_same_v<T, DateTime>) {
    json_text::AppendString(JsonScalars::WriteDate(value), out);
  } else if constexpr (std::is_same_v<T, Json>) {
    json_text::AppendCompact(value, out);
  } else if constexpr (std::is_same_v<T, std::string> ||
                       (!json_detail::Scalar<T> && std::is_convertible_v<T, std::string_view>)) {
    json_text::AppendString(value, out);
  } else if constexpr (std::is_same_v<T, NestedJsonText>) {
    // The same characters as the string's own, escaped ahead.
    const std::string& escaped = value.Form(1);
    NestedJsonText::ReserveToWrite(escaped.size(), out);
    out += '"';
    NestedJsonText::Splicing::NoteWriting(value, out);
    out += escaped;
    out += '"';
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (json_detail::Scalar<T>) {
    json_text::AppendCompact(Json(value), out);
  } else if constexpr (json_detail::Optional<T> || json_detail::Pointer<T>) {
    if (value) {
      AppendJson(*value, out);
    } else {
      out += "null";
    }
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    json_text::AppendCompact(Json(static_cast<int64_t>(value)), out);
  } else if constexpr (json_detail::Record<T>) {
    out += '{';
    JsonFields fields = JsonFields::TextWriter(out);
    // One Fields function serves both directions; a writer changes nothing.
    const_cast<T&>(value).Fields(fields);
    out += '}';
  } else if constexpr (json_detail::Map<T>) {
    out += '{';
    for (const auto& [key, element] : value) {
      if (&key != &value.begin()->first) out += ',';
      json_text::AppendString(WriteJson(key).AsString(), out);
      out += ':';
      AppendJson(element, out);
    }
    out += '}';
  } else {
    out += '[';
    bool isFirst = true;
    for (const auto& element : value) {
      if (!std::exchange(isFirst, false)) out += ',';
      AppendJson<typename T::value_type>(element, out);
    }
    out += ']';
  }
}

template <typename T>
Json Json::From(const T& value) {
  return WriteJson(value);
}

template <typename T>
std::optional<T> Json::As() const {
  T value = T();
  if (IsNull() || !ReadJson(*this, value)) return std::nullopt;
  return value;
}

template <typename T>
std::string ToJson(const T& value) {
  std::string text;
  AppendJson(value, text);
  return text;
}

// The text of `ToJson(value)`, and its escaped form made with the next form of each NestedJsonText
// that it holds spliced in, for a request that carries the text as a string.
template <typename T>
NestedJsonText ToNestedJson(const T& value) {
  NestedJsonText::Splicing splicing;
  AppendJson(value, splicing.text);
  return std::move(splicing).Finish();
}

// Nothing when the document is null or does not fit T; `error` then says so.
template <typename T>
std::optional<T> ReadDocument(const Json& json, std::string* error = nullptr) {
  std::optional<T> value = json.As<T>();
  if (!value && error) *error = "the document does not have the expected shape";
  return value;
}

// Nothing when the text is not JSON, is "null" or does not fit T; `error` then says which.
template <typename T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
  const std::optional<Json> json = Json::Parse(text, error);
  if (!json) return std::nullopt;
  return ReadDocument<T>(*json, error);
}

// Overwrites the members that the text has and keeps the rest. After a failure some may be changed.
template <typename T>
bool ReadJsonInto(std::string_view text, T& existing) {
  const std::optional<Json> json = Json::Parse(text);
  return json && ReadJson(*json, existing);
}

}  // namespace mm
