#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of a chat line. A line may hold sprite tags such as "<sprite=12>".
namespace mm::chat_text {

inline constexpr int LINE_LENGTH = 35;

bool IsOnlyEmojis(std::string_view line);
// Breaks the line between words, about every LINE_LENGTH characters.
std::string LayOut(std::string_view line);
// Where the next step of the typing ends: after one character, or after a whole tag.
size_t NextStep(std::string_view text, size_t position);
// The text with each known sprite tag replaced by its emoji.
std::string Printable(std::string_view text);

}  // namespace mm::chat_text
