// Json to and from text: the one file that pays for including the JSON library.

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include "platform/json_value.h"

namespace mm {
namespace {

using Document = nlohmann::ordered_json;

// Builds a Json from the parser's events, without recursion.
class JsonBuilder final : public nlohmann::json_sax<Document> {
 public:
  Json result;
  std::string error;

  bool null() override { return Add(Json()); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    if (std::in_range<int64_t>(value)) return Add(static_cast<int64_t>(value));
    return Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::Object()); }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Json::Array()); }
  bool end_array() override { return Close(); }

  bool key(std::string& name) override {
    _open.back().nextName = std::move(name);
    return true;
  }

  bool parse_error(size_t, const std::string&, const Document::exception& failure) override {
    error = failure.what();
    return false;
  }

 private:
  struct Container {
    Json value;
    std::string nextName;
  };

  bool Add(Json value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (Container& parent = _open.back(); parent.value.IsArray()) {
      parent.value.Push(std::move(value));
    } else {
      parent.value.Set(parent.nextName, std::move(value));
    }
    return true;
  }

  bool Open(Json container) {
    if (_open.size() >= Json::kMaxDepth) {
      error = "the document is nested too deeply";
      return false;
    }
    _open.push_back({std::move(container), {}});
    return true;
  }

  bool Close() {
    Json finished = std::move(_open.back().value);
    _open.pop_back();
    return Add(std::move(finished));
  }

  std::vector<Container> _open;
};

Document ToDocument(const Json& json) {
  if (json.IsBool()) return json.AsBool();
  if (json.IsInt()) return json.AsInt64();
  if (json.IsNumber()) return json.AsDouble();
  if (json.IsString()) return json.AsString();
  if (json.IsNull()) return nullptr;
  Document container = json.IsArray() ? Document::array() : Document::object();
  for (const Json& item : json.Items()) {
    container.push_back(ToDocument(item));
  }
  for (const JsonMember& member : json.Members()) {
    container[member.name] = ToDocument(member.value);
  }
  return container;
}

std::string LibraryText(const Document& document) {
  return document.dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// How many characters the library writes for each of ASCII in a string: the character itself, a
// backslash and a letter, or, for the other controls, their code.
constexpr std::array<unsigned char, 128> kEscapedLength = [] {
  std::array<unsigned char, 128> lengths{};
  lengths.fill(1);
  for (int c = 0; c < ' '; ++c)
    lengths[c] = std::char_traits<char>::length("\\u001f");
  for (const char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'})
    lengths[c] = 2;
  return lengths;
}();

char* AppendEscape(unsigned char c, char* write) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  *write++ = '\\';
  switch (c) {
    case '"':
      *write++ = '"';
      break;
    case '\\':
      *write++ = '\\';
      break;
    case '\b':
      *write++ = 'b';
      break;
    case '\f':
      *write++ = 'f';
      break;
    case '\n':
      *write++ = 'n';
      break;
    case '\r':
      *write++ = 'r';
      break;
    case '\t':
      *write++ = 't';
      break;
    default:
      write = std::ranges::copy(std::string_view("u00"), write).out;
      *write++ = kHexDigits[c >> 4];
      *write++ = kHexDigits[c & 0xf];
  }
  return write;
}

}  // namespace

namespace json_text {

// Text of ASCII alone, as the first event of a session carries the stored preferences whole, is
// escaped here, measured first and written in place: through the library, which copies it into a
// document of its own and reads it as UTF-8, it took half as long again. Any other text goes
// through the library, which also mends what is not UTF-8.
void AppendString(std::string_view text, std::string& out) {
  if (!IsAscii(text)) {
    out += LibraryText(Document(text));
    return;
  }
  size_t length = 2;
  for (const unsigned char c : text) {
    length += kEscapedLength[c];
  }
  const size_t start = out.size();
  out.resize(start + length);
  char* write = out.data() + start;
  *write++ = '"';
  for (const unsigned char c : text) {
    if (kEscapedLength[c] == 1) {
      *write++ = static_cast<char>(c);
    } else {
      write = AppendEscape(c, write);
    }
  }
  *write = '"';
}

// The compact text that the library writes, written without first building the library's own
// tree: a long list of records, such as the parties that the tasks popup stores as each row comes
// in, took twice as long that way. Reals, and strings of more than ASCII, are still the library's.
void AppendCompact(const Json& json, std::string& out) {
  if (json.IsNull()) {
    out += "null";
  } else if (json.IsBool()) {
    out += json.AsBool() ? "true" : "false";
  } else if (json.IsInt()) {
    fmt::format_to(std::back_inserter(out), "{}", json.AsInt64());
  } else if (json.IsNumber()) {
    out += LibraryText(json.AsDouble());
  } else if (json.IsString()) {
    AppendString(json.AsString(), out);
  } else if (json.IsArray()) {
    out += '[';
    for (const Json& item : json.Items()) {
      if (&item != &json.Items().front()) out += ',';
      AppendCompact(item, out);
    }
    out += ']';
  } else {
    out += '{';
    for (const JsonMember& member : json.Members()) {
      if (&member != &json.Members().front()) out += ',';
      AppendString(member.name, out);
      out += ':';
      AppendCompact(member.value, out);
    }
    out += '}';
  }
}

}  // namespace json_text

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  JsonBuilder builder;
  if (Document::sax_parse(text, &builder)) return std::move(builder.result);
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string Json::Dump(int indent) const {
  if (indent < 0) {
    std::string text;
    json_text::AppendCompact(*this, text);
    return text;
  }
  return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

std::string Json::ListText(const std::vector<std::string>& items) {
  size_t length = 2 + (items.empty() ? 0 : items.size() - 1);
  for (const std::string& item : items) {
    length += item.size();
  }
  std::string text;
  text.reserve(length);
  text += '[';
  for (const std::string& item : items) {
    if (&item != &items.front()) text += ',';
    text += item;
  }
  text += ']';
  return text;
}

}  // namespace mm
