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

// What the library writes for each character of ASCII but the controls that it writes as codes:
// the character itself, or a backslash and a letter. The others have no short form (length 0).
struct ShortForm {
  std::array<char, 2> text;
  unsigned char length;
};

constexpr std::array<ShortForm, 256> kShortForms = [] {
  std::array<ShortForm, 256> forms{};
  for (int c = ' '; c < 0x80; ++c)
    forms[c] = {{static_cast<char>(c), '\0'}, 1};
  constexpr std::pair<char, char> kLetters[] = {{'"', '"'},  {'\\', '\\'}, {'\b', 'b'}, {'\f', 'f'},
                                                {'\n', 'n'}, {'\r', 'r'},  {'\t', 't'}};
  for (const auto& [c, letter] : kLetters)
    forms[static_cast<unsigned char>(c)] = {{'\\', letter}, 2};
  return forms;
}();

// Appends `text` quoted when each of its characters has a short form, and returns whether it did.
// It is written in one pass, into room for the longest that it could take, both characters of
// each form whatever its length: measuring first, and a branch on each character's length, which
// missed on text thick with quotes such as JSON within JSON, took a third as long again.
bool AppendShortForms(std::string_view text, std::string& out) {
  const size_t start = out.size();
  out.resize(start + 2 * text.size() + 2);
  char* write = out.data() + start;
  *write++ = '"';
  bool hasOther = false;
  for (const unsigned char c : text) {
    const ShortForm& form = kShortForms[c];
    hasOther |= form.length == 0;
    write[0] = form.text[0];
    write[1] = form.text[1];
    write += form.length;
  }
  *write++ = '"';
  out.resize(hasOther ? start : write - out.data());
  return !hasOther;
}

// Whether the quote at `quote` follows an odd run of backslashes, which escapes it.
bool IsEscaped(std::string_view text, size_t quote) {
  size_t backslashes = 0;
  while (backslashes < quote && text[quote - 1 - backslashes] == '\\')
    ++backslashes;
  return backslashes % 2 == 1;
}

// The quote that closes the string opened at `open`, or npos. Found quote by quote rather than
// character by character: most of a stored list's text is inside its strings.
size_t ClosingQuote(std::string_view text, size_t open) {
  size_t quote = open;
  do {
    quote = text.find('"', quote + 1);
  } while (quote != std::string_view::npos && IsEscaped(text, quote));
  return quote;
}

}  // namespace

namespace json_text {

// Text of ASCII, as the first event of a session carries the stored preferences whole, is escaped
// here: through the library, which copies it into a document of its own and reads it as UTF-8, it
// took half as long again. Any other text, and one with a control that is written as its code,
// goes through the library, which also mends what is not UTF-8.
void AppendString(std::string_view text, std::string& out) {
  if (IsAscii(text) && AppendShortForms(text, out)) return;
  out += LibraryText(Document(text));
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

std::optional<std::vector<std::string>> Json::ListItemTexts(std::string_view text) {
  if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
  std::vector<std::string> items;
  int depth = 0;
  size_t start = 1;
  const size_t end = text.size() - 1;
  for (size_t i = start; i < end; ++i) {
    const char c = text[i];
    if (c == '"') {
      // The text ends in a bracket, so a string that it closes is closed before its end.
      i = ClosingQuote(text, i);
      if (i == std::string_view::npos) return std::nullopt;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth < 0) return std::nullopt;
    } else if (c == ',' && depth == 0) {
      items.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (depth != 0) return std::nullopt;
  if (start < end || !items.empty()) items.emplace_back(text.substr(start, end - start));
  return items;
}

}  // namespace mm
