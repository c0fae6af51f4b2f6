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

NestedJsonText NestedJsonText::Splicing::Finish() && {
  NestedJsonText written(std::move(text));
  if (_splices.empty()) return written;
  std::string escaped;
  size_t from = 0;
  const std::string_view whole = written.Text();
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
