#include "platform/nested_json_text.h"

#include <utility>

#include "platform/json_value.h"

namespace mm {
namespace {

// The characters of the string that `json_text::AppendString` writes, between its quotes.
std::string Escaped(std::string_view text) {
  std::string quoted;
  json_text::AppendString(text, quoted);
  return quoted.substr(1, quoted.size() - 2);
}

}  // namespace

NestedJsonText::NestedJsonText(std::string text) { _forms[0] = std::move(text); }

NestedJsonText NestedJsonText::StringOf(std::string_view text) {
  NestedJsonText string;
  string._forms[0] = std::string();
  json_text::AppendString(text, *string._forms[0]);
  string.MakeForms();
  return string;
}

void NestedJsonText::Append(std::string_view text) {
  MakeForms();
  std::string form(text);
  for (int times = 0; times < kForms; ++times) {
    if (times > 0) form = Escaped(form);
    *_forms[times] += form;
  }
}

void NestedJsonText::Append(const NestedJsonText& other) {
  MakeForms();
  for (int times = 0; times < kForms; ++times) {
    *_forms[times] += other.Form(times);
  }
}

void NestedJsonText::Reserve(size_t more) {
  MakeForms();
  for (std::optional<std::string>& form : _forms) {
    form->reserve(form->size() + more);
    // Escaping doubles a quote or a backslash, which text of JSON is thick with.
    more *= 2;
  }
}

void NestedJsonText::MakeForms() const {
  for (int times = 0; times < kForms; ++times) {
    Form(times);
  }
}

const std::string& NestedJsonText::Form(int times) const {
  std::optional<std::string>& form = _forms[times];
  if (!form) form = times == 0 ? std::string() : Escaped(Form(times - 1));
  return *form;
}

}  // namespace mm
