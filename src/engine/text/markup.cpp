/*
 * Splits a string into characters, each with the index of the run whose style it takes, and
 * gathers the plain text alongside. At each position the reader tries a tag first and otherwise
 * takes one character, so a tag that it does not obey is printed. Style tags wait on a list of
 * open tags, and a change to that list starts a new run, built afresh from the base style.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "engine/text/utf8.h"
#include "platform/strings.h"

namespace mm {
namespace {

struct Tag {
  std::string name, value;
  bool closes = false;
};

// Gets what stands between the brackets. The name ends at "=", a space or a slash, so "br/" reads
// as "br"; a leading slash has to go first, or a closing tag would have an empty name.
Tag ReadTag(std::string_view inside) {
  Tag tag{.closes = inside.starts_with('/')};
  if (tag.closes) inside.remove_prefix(1);
  tag.name = ToLower(inside.substr(0, inside.find_first_of("= /")));
  if (const size_t equals = inside.find('='); equals != inside.npos) {
    tag.value = Trim(ReplaceAll(inside.substr(equals + 1), "\"", ""));
  }
  return tag;
}

class Styler {
 public:
  Styler(const TextStyle& base, const MarkupLibrary* library) : _base(base), _library(library) {
    StartRun();
  }

  StyledText Read(std::string_view text) {
    while (!text.empty()) {
      if (!TakeTag(text)) TakeCharacter(text);
    }
    // Moves the result out, so a Styler reads one text.
    return std::move(_result);
  }

 private:
  void TakeCharacter(std::string_view& text) {
    const std::string_view before = text;
    // Tried before the single letter, as an emoji can span several code points that make one
    // picture.
    if (const size_t length = EmojiLength(text)) {
      Push({.picture = "emoji:" + std::string(text.substr(0, length))});
      text.remove_prefix(length);
    } else if (const char32_t letter = TakeCodePoint(text); letter >= ' ' || letter == '\n') {
      Push({.letter = letter});
    }
    // Control characters other than a line break get no character but stay in the plain text, so
    // the two can differ in length.
    _result.plain += before.substr(0, before.size() - text.size());
  }

  bool TakeTag(std::string_view& text) {
    if (!_library || text.front() != '<') return false;
    // Stops at another "<" too: in "a < b <br>" the first bracket is printed and the tag is still
    // obeyed.
    const size_t end = text.find_first_of("<>", 1);
    if (end == text.npos || text[end] != '>' || !Obey(ReadTag(text.substr(1, end - 1))))
      return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Obey(const Tag& tag) {
    const bool isStyle = tag.name == "size" || tag.name == "color" || tag.name == "material";
    if (tag.closes) {
      const auto open = std::ranges::find(_open.rbegin(), _open.rend(), tag.name, &Tag::name);
      // Closes the innermost open tag of that name, even if others were opened after it, and those
      // stay open. A reverse iterator's base lies one past its element, hence the step before
      // taking it.
      if (open != _open.rend()) _open.erase(std::next(open).base());
    } else if (isStyle) {
      _open.push_back(tag);
    } else if (tag.name == "br") {
      Push({.letter = '\n'});
      _result.plain += '\n';
    } else if (tag.name == "sprite") {
      PushSprite(tag.value);
    } else {
      return false;
    }
    if (isStyle) StartRun();
    return true;
  }

  void PushSprite(const std::string& value) {
    const std::optional<int> index = ParseInt(value);
    if (!index) return Push({.picture = value});
    // An index outside the list shows nothing, but its tag still counts as obeyed and is not
    // printed.
    if (*index >= 0 && *index < std::ssize(_library->sprites))
      Push({.picture = _library->sprites[*index]});
  }

  void Push(TextCharacter character) {
    // The constructor has started a run already, so there is one to point to.
    character.run = _result.runs.size() - 1;
    _result.characters.push_back(std::move(character));
  }

  void StartRun() {
    TextRun run{_base};
    // Replayed from the outermost tag in, so the later of two wins: a material inside a colour
    // replaces that colour, while a colour inside a material stays.
    for (const Tag& tag : _open) {
      if (tag.name == "size") run.style.size = SizeFor(tag.value);
      if (tag.name == "color") Recolor(run, tag.value);
      if (tag.name == "material") UseMaterial(run, tag.value);
    }
    _result.runs.push_back(run);
  }

  // A percentage is of the base size, not of the enclosing tag's: with a base of 50, "80%" gives
  // 40 even inside "<size=60>". A value that is no number, or not above 0, falls back to the base
  // size.
  float SizeFor(std::string_view value) const {
    const bool isPercent = value.ends_with('%');
    const std::optional<float> number = ParseFloat(value.substr(0, value.size() - isPercent));
    if (!number || *number <= 0) return _base.size;
    return isPercent ? _base.size * *number / 100 : *number;
  }

  static void Recolor(TextRun& run, const std::string& value) {
    if (const auto color = Color::Parse(value)) run = {run.style.Colored(*color), true};
  }

  void UseMaterial(TextRun& run, const std::string& name) const {
    const auto material = _library->materials.find(name);
    if (material == _library->materials.end()) return;
    // A material replaces the whole style except the size, which an earlier size tag may have set.
    const float size = run.style.size;
    run = {material->second, true};
    run.style.size = size;
  }

  const TextStyle& _base;
  const MarkupLibrary* _library;
  std::vector<Tag> _open;
  StyledText _result;
};

}  // namespace

StyledText StyleText(std::string_view text, const TextStyle& base, const MarkupLibrary* library) {
  return Styler(base, library).Read(text);
}

}  // namespace mm
