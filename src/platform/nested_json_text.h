#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mm {

// A string that JSON carries within JSON, as an event carries stored records whole in a string
// member, and the request carries the event in one: each depth escapes all of it once more. This
// keeps the text escaped for the depths below it as well, so that a text built of long pieces
// escaped ahead, on another thread, is spliced rather than escaped again. Escaping a character
// does not depend on its neighbours, so the pieces' forms, put end to end, are the whole's.
//
// The text's forms are made to some depth; a deeper one is escaped from the one above it when it
// is first asked for. A text made from a string alone, as one read from a document, has only the
// string; one built up keeps the forms that all of its pieces had made.
class NestedJsonText {
 public:
  // The text itself, escaped once, and escaped twice: an event's text in a request's.
  static constexpr int kForms = 3;

  // Empty, with every form made.
  NestedJsonText();
  explicit NestedJsonText(std::string text);

  // `text` as a JSON string, quoted and escaped, with each of its forms made now.
  static NestedJsonText StringOf(std::string_view text);

  // Appends text, escaped here for each form made: for short pieces, such as names and
  // punctuation.
  void Append(std::string_view text);
  // Appends each form of another that both have made.
  void Append(const NestedJsonText& other);
  // Room for this many more characters of text, so that appending them copies nothing.
  void Reserve(size_t more);
  // Room for each form that these pieces have made, and for `punctuation` characters of text that
  // escaping leaves as they are, so that appending them all copies nothing: a send's array of
  // events carries the stored preferences of a session's first event in each form.
  void ReserveFor(std::span<const NestedJsonText* const> pieces, size_t punctuation);

  // Room in `out` for a nested text of this length and the short members that follow it: growing
  // only to fit the text, the next character copied the whole of it again.
  static void ReserveToWrite(size_t length, std::string& out);

  const std::string& Text() const { return Form(0); }
  // The text escaped `times` times over, without quotes, as a JSON string holds it.
  const std::string& Form(int times) const;

  friend bool operator==(const NestedJsonText& a, const NestedJsonText& b) {
    return a.Text() == b.Text();
  }
  friend bool operator==(const NestedJsonText& a, std::string_view b) { return a.Text() == b; }

  // While alive on a thread, notes where the JSON writer puts a nested text's escaped form into
  // `text`, so that the whole can be escaped once more with that text's next form spliced in.
  class Splicing {
   public:
    Splicing();
    ~Splicing();
    Splicing(const Splicing&) = delete;
    Splicing& operator=(const Splicing&) = delete;

    // Called by the writer as it writes `nested` at the end of `out`.
    static void NoteWriting(const NestedJsonText& nested, const std::string& out);
    // The text written, with its escaped form. The nested texts written must still be alive.
    NestedJsonText Finish() &&;

    std::string text;

   private:
    struct Splice {
      size_t offset;
      const NestedJsonText* nested;
    };

    size_t EscapedRoom(size_t written) const;

    std::vector<Splice> _splices;
    Splicing* _outer;
  };

 private:
  int Made() const;

  // A form is made, or not yet, and every form above a made one is made: a cache, which does not
  // change what the text is.
  mutable std::array<std::optional<std::string>, kForms> _forms;
};

}  // namespace mm
