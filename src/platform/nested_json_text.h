#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace mm {

// A string that JSON carries within JSON, as an event carries stored records whole in a string
// member: writing the event escapes all of it once more. This keeps the text escaped as well, so
// that a text built of long pieces escaped ahead, on another thread, is spliced rather than escaped
// again. Escaping a character does not depend on its neighbours, so the pieces' forms, put end to
// end, are the whole's.
//
// A text made from a string alone, as one read from a document, escapes it the first time that
// its escaped form is asked for.
class NestedJsonText {
 public:
  // The text itself, and the text escaped once.
  static constexpr int kForms = 2;

  NestedJsonText() = default;
  explicit NestedJsonText(std::string text);

  // `text` as a JSON string, quoted and escaped, with each of its forms made now.
  static NestedJsonText StringOf(std::string_view text);

  // Appends text, escaped here: for short pieces, such as names and punctuation.
  void Append(std::string_view text);
  // Appends each form of another.
  void Append(const NestedJsonText& other);
  // Room for this many more characters in each form, so that appending them copies nothing.
  void Reserve(size_t more);

  const std::string& Text() const { return Form(0); }
  // The text escaped `times` times over, without quotes, as a JSON string holds it.
  const std::string& Form(int times) const;

  friend bool operator==(const NestedJsonText& a, const NestedJsonText& b) {
    return a.Text() == b.Text();
  }
  friend bool operator==(const NestedJsonText& a, std::string_view b) { return a.Text() == b; }

 private:
  void MakeForms() const;

  // Made when first asked for; a cache, which does not change what the text is.
  mutable std::array<std::optional<std::string>, kForms> _forms;
};

}  // namespace mm
