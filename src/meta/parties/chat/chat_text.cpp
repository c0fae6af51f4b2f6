#include "meta/parties/chat/chat_text.h"

#include <array>
#include <cctype>

#include "platform/strings.h"

namespace mm::chat_text {
namespace {

constexpr std::array kSprites = {"😊", "😋", "😍", "🥳", "😎", "🎉", "😂", "🤩",
                                 "😅", "😱", "🤔", "😉", "🙄", "💖", "🔥", "😴"};

constexpr std::string_view kTagOpening = "<sprite=";

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// By the bytes, as a tag's name is plain letters and digits.
bool IsSpace(char byte) { return std::isspace(static_cast<unsigned char>(byte)) != 0; }
bool IsNameCharacter(char byte) {
  return std::isalnum(static_cast<unsigned char>(byte)) != 0 || byte == '_';
}

size_t SkipSpaces(std::string_view text, size_t position) {
  while (position < text.size() && IsSpace(text[position]))
    ++position;
  return position;
}

// Where the tag at `position` ends, or npos when there is none there.
size_t TagEnd(std::string_view text, size_t position) {
  if (!text.substr(position).starts_with(kTagOpening)) return std::string_view::npos;
  const size_t name = position + kTagOpening.size();
  size_t end = name;
  while (end < text.size() && IsNameCharacter(text[end]))
    ++end;
  if (end == name || end == text.size() || text[end] != '>') return std::string_view::npos;
  return end + 1;
}

}  // namespace

// Scanned by hand: a regular expression made and matched here took a tenth of a millisecond, twice
// for each line that the chat shows.
bool IsOnlyEmojis(std::string_view line) {
  size_t position = SkipSpaces(line, 0);
  if (position == line.size()) return false;
  while (position < line.size()) {
    const size_t end = TagEnd(line, position);
    if (end == std::string_view::npos) return false;
    position = SkipSpaces(line, end);
  }
  return true;
}

std::string LayOut(std::string_view line) {
  if (IsOnlyEmojis(line)) return std::string(line);
  std::string result;
  int lines = 1;
  for (const std::string& word : Split(line, ' ')) {
    const bool overflows = Utf8Length(result) + Utf8Length(word) > lines * LINE_LENGTH;
    if (overflows && !Contains(word, "sprite")) {
      result += '\n';
      ++lines;
    }
    result += word + ' ';
  }
  return result;
}

size_t NextStep(std::string_view text, size_t position) {
  if (text[position] == '<') {
    const size_t close = text.find('>', position);
    if (close != std::string_view::npos) return close + 1;
  }
  do {
    ++position;
  } while (position < text.size() && IsContinuationByte(text[position]));
  return position;
}

std::string Printable(std::string_view text) {
  std::string result(text);
  for (size_t index = 0; index < kSprites.size(); ++index) {
    result = ReplaceAll(result, "<sprite=" + std::to_string(index) + ">", kSprites[index]);
  }
  return result;
}

}  // namespace mm::chat_text
