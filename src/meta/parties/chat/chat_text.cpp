#include "meta/parties/chat/chat_text.h"

#include <array>
#include <regex>

#include "platform/strings.h"

namespace mm::chat_text {
namespace {

constexpr std::array kSprites = {"😊", "😋", "😍", "🥳", "😎", "🎉", "😂", "🤩",
                                 "😅", "😱", "🤔", "😉", "🙄", "💖", "🔥", "😴"};

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

bool IsOnlyEmojis(std::string_view line) {
  const std::regex onlyTags(R"(^(\s*<sprite=\w+>\s*)+$)");
  return std::regex_match(line.begin(), line.end(), onlyTags);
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
