#include "platform/nested_json_text.h"

#include <algorithm>

#include "platform/json_value.h"

namespace mm {
namespace {

// The characters of the string that `json_text::AppendString` writes, between its quotes.
void AppendEscaped(std::string_view text, std::string& out) {
  const size_t start = out.size();
  json_text::AppendString(text, out);
  out.pop_back();
  out.erase(start, 1);
}

std::string Escaped(std::string_view text) {
  std::string escaped;
  AppendEscaped(text, escaped);
  return escaped;
}

thread_local NestedJsonText::Splicing* currentSplicing = nullptr;

// What a record writes after a nested text, such as the end of an event and its id.
constexpr size_t kRoomAfterNested = 256;

}  // namespace

NestedJsonText::NestedJsonText() {
  for (std::optional<std::string>& form : _forms) {
    form.emplace();
  }
}

NestedJsonText::NestedJsonText(std::string text) { _forms[0] = std::move(text); }

NestedJsonText NestedJsonText::StringOf(std::string_view text) {
  NestedJsonText string(std::string{});
  json_text::AppendString(text, *string._forms[0]);
  string.Form(kForms - 1);
  return string;
}

void NestedJsonText::Append(std::string_view text) {
  std::string form(text);
  for (int times = 0; times < Made(); ++times) {
    if (times > 0) form = Escaped(form);
    *_forms[times] += form;
  }
}

void NestedJsonText::Append(const NestedJsonText& other) {
  const int both = std::min(Made(), other.Made());
  for (int times = 0; times < kForms; ++times) {
    if (times < both) {
      *_forms[times] += other.Form(times);
    } else {
      _forms[times].reset();
    }
  }
}

void NestedJsonText::Reserve(size_t more) {
  for (int times = 0; times < Made(); ++times) {
    _forms[times]->reserve(_forms[times]->size() + more);
    // Escaping doubles a quote or a backslash, which text of JSON is thick with.
    more *= 2;
  }
}

void NestedJsonText::ReserveFor(std::span<const NestedJsonText* const> pieces, size_t punctuation) {
  int made = Made();
  for (const NestedJsonText* piece : pieces) {
    made = std::min(made, piece->Made());
  }
  // A form that a piece lacks is let go of as it is appended.
  for (int times = 0; times < made; ++times) {
    size_t room = _forms[times]->size() + punctuation;
    for (const NestedJsonText* piece : pieces) {
      room += piece->Form(times).size();
    }
    _forms[times]->reserve(room);
  }
}

void NestedJsonText::ReserveToWrite(size_t length, std::string& out) {
  const size_t needed = out.size() + length + 2;
  if (needed <= out.capacity()) return;
  // Doubling still, so that a list of nested texts does not copy itself for each one.
  out.reserve(std::max(needed + kRoomAfterNested, 2 * out.capacity()));
}

const std::string& NestedJsonText::Form(int times) const {
  std::optional<std::string>& form = _forms[times];
  if (!form) form = times == 0 ? std::string() : Escaped(Form(times - 1));
  return *form;
}

int NestedJsonText::Made() const {
  Form(0);
  const auto unmade = std::ranges::find_if(_forms, [](const auto& form) { return !form; });
  return static_cast<int>(unmade - _forms.begin());
}

NestedJsonText::Splicing::Splicing() : _outer(std::exchange(currentSplicing, this)) {}

NestedJsonText::Splicing::~Splicing() { currentSplicing = _outer; }

void NestedJsonText::Splicing::NoteWriting(const NestedJsonText& nested, const std::string& out) {
  if (currentSplicing && &out == &currentSplicing->text)
    currentSplicing->_splices.push_back({out.size(), &nested});
}

// Room for the text escaped with the nested texts' next forms spliced in: without it, each piece
// after a long nested text copied all that was escaped before it.
size_t NestedJsonText::Splicing::EscapedRoom(size_t written) const {
  size_t nested = 0;
  size_t room = 0;
  for (const Splice& splice : _splices) {
    nested += splice.nested->Form(1).size();
    room += splice.nested->Form(2).size();
  }
  // Each piece between them is escaped into room for its longest form, two characters each and
  // its quotes, which are cut off once it is written.
  return room + 2 * (written - nested) + 2 * (_splices.size() + 1);
}

NestedJsonText NestedJsonText::Splicing::Finish() && {
  NestedJsonText written(std::move(text));
  if (_splices.empty()) return written;
  const std::string_view whole = written.Text();
  std::string escaped;
  escaped.reserve(EscapedRoom(whole.size()));
  size_t from = 0;
  for (const auto& [offset, nested] : _splices) {
    AppendEscaped(whole.substr(from, offset - from), escaped);
    escaped += nested->Form(2);
    from = offset + nested->Form(1).size();
  }
  AppendEscaped(whole.substr(from), escaped);
  written._forms[1] = std::move(escaped);
  return written;
}

}  // namespace mm
