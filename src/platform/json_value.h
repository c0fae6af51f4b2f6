#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

struct JsonMember;

// A JSON document or a piece of one. Reading never fails: asking for what is not there gives null,
// an empty list or the fallback. Include platform/json.h, which also has the record conversions.
class Json {
 public:
  // Documents nested deeper than this are refused, so hostile input cannot exhaust the stack.
  static constexpr int kMaxDepth = 200;

  Json();
  Json(bool value);
  Json(int value);
  Json(int64_t value);
  Json(float value);
  Json(double value);
  Json(const char* value);
  Json(std::string_view value);
  Json(std::string value);
  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(const Json& other);
  Json& operator=(Json&& other) noexcept;
  ~Json();

  static Json Object();
  static Json Array();
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  template <typename T>
  static Json From(const T& value);

  bool IsNull() const { return _kind == Kind::Null; }
  bool IsBool() const { return _kind == Kind::Bool; }
  bool IsInt() const { return _kind == Kind::Int; }
  bool IsNumber() const { return _kind == Kind::Int || _kind == Kind::Real; }
  bool IsString() const { return _kind == Kind::String; }
  bool IsArray() const { return _kind == Kind::Array; }
  bool IsObject() const { return _kind == Kind::Object; }

  // Scalars convert into one another: "12" reads as 12, 12 as "12", "True" as true.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  int64_t AsInt64(int64_t fallback = 0) const;
  float AsFloat(float fallback = 0) const;
  double AsDouble(double fallback = 0) const;
  std::string AsString(std::string_view fallback = {}) const;
  template <typename T>
  std::optional<T> As() const;

  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const Json* Find(std::string_view name) const;
  Json* Find(std::string_view name);
  const Json& operator[](std::string_view name) const;
  const Json& operator[](int index) const;
  const std::vector<Json>& Items() const { return _items; }
  const std::vector<JsonMember>& Members() const { return _members; }
  int Size() const;

  // Set makes this an object and Push an array, if it was not one. Both return this value.
  Json& Set(std::string_view name, Json value);
  Json& Push(Json value);
  void Remove(std::string_view name);
  using TextEdit = std::function<void(std::string_view member, std::string& text)>;
  // Calls `edit` with each string in this value, itself and nested ones, and the name of the member
  // that holds it (empty for an item of an array or the whole), so that it may change them.
  void EditTexts(const TextEdit& edit) { EditTexts(edit, {}); }

  // Compact unless an indent is given. Bytes that are not UTF-8 are written as U+FFFD.
  std::string Dump(int indent = -1) const;
  // The compact text of an array whose items' compact texts are given, as Dump writes it: so that
  // a long list stored again after a change to one item need not write the others again.
  static std::string ListText(const std::vector<std::string>& items);
  // The texts of the items of a compact array, as Dump and ListText write it, as they stand in its
  // text; nothing when the text is not one array. So a list read from a text can be stored again
  // without writing again the items that did not change.
  static std::optional<std::vector<std::string>> ListItemTexts(std::string_view text);

  bool operator==(const Json& other) const;

 private:
  enum class Kind : uint8_t { Null, Bool, Int, Real, String, Array, Object };

  std::optional<bool> ToBool() const;
  std::optional<int64_t> ToInteger() const;
  std::optional<double> ToReal() const;
  std::optional<std::string> ToText() const;
  void EditTexts(const TextEdit& edit, std::string_view member);

  friend struct JsonScalars;

  Kind _kind = Kind::Null;
  int64_t _integer = 0;
  double _real = 0;
  std::string _text;
  std::vector<Json> _items;
  std::vector<JsonMember> _members;
};

struct JsonMember {
  std::string name;
  Json value;

  bool operator==(const JsonMember& other) const = default;
};

// The pieces of the compact text that `Json::Dump` writes, for a writer that goes from records
// straight to text without building the document first.
namespace json_text {

// A string, quoted and escaped.
void AppendString(std::string_view text, std::string& out);
// A value and all that it holds.
void AppendCompact(const Json& json, std::string& out);

}  // namespace json_text

}  // namespace mm
