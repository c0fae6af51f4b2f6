/*
 * Decodes UTF-8 one code point at a time off the front of a view. Measuring an emoji and cutting a
 * prefix both run that decoder on a copy of the view, then get their length in bytes from how much
 * the copy shrank.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace mm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kEmojiStyle = 0xFE0F;
constexpr char32_t kKeycap = 0x20E3;

bool Between(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
bool IsFlagLetter(char32_t c) { return Between(c, 0x1F1E6, 0x1F1FF); }
bool IsPictograph(char32_t c) {
  return Between(c, 0x1F000, 0x1FAFF) || Between(c, 0x2600, 0x27BF) || Between(c, 0x231A, 0x23FF) ||
         Between(c, 0x2B00, 0x2BFF) || Between(c, 0x25FB, 0x25FE);
}
// Skin tones, tag letters and presentation marks.
bool IsModifier(char32_t c) {
  return c == kEmojiStyle || c == kKeycap || Between(c, 0x1F3FB, 0x1F3FF) ||
         Between(c, 0xE0020, 0xE007F);
}

// Takes its view by value, so the caller's text does not move on. The 0 at the end of a text
// matches none of the tests above.
char32_t Peek(std::string_view text) { return text.empty() ? 0 : TakeCodePoint(text); }

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The lead byte's high one bits give the sequence's length: 0xE2 is 11100010, so 3 bytes. A
  // count of 1 marks a continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // Keeps the lead byte's payload: 0xE2 with length 3 is masked by 0x1F, which leaves 2.
  char32_t point = lead & (0xFF >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence stays in the text and is read next as a lead of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    point = point << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return point;
}

std::size_t EmojiLength(std::string_view text) {
  if (text.empty()) return 0;
  std::string_view rest = text;
  const char32_t first = TakeCodePoint(rest);
  // A character outside the ranges, such as a digit, still counts when the emoji style mark
  // follows it.
  if (!IsPictograph(first) && Peek(rest) != kEmojiStyle) return 0;
  if (IsFlagLetter(first) && IsFlagLetter(Peek(rest))) TakeCodePoint(rest);
  // A joiner takes the code point after it along, whatever that is; the loop then goes on with
  // that one's own modifiers.
  while (IsModifier(Peek(rest)) || Peek(rest) == kJoiner) {
    if (TakeCodePoint(rest) == kJoiner && !rest.empty()) TakeCodePoint(rest);
  }
  return text.size() - rest.size();
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (std::size_t taken = 0; taken < count && !rest.empty(); ++taken)
    TakeCodePoint(rest);
  return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace mm
