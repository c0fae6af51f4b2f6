#pragma once

#include <string>
#include <string_view>

namespace mm {

// Takes the first code point off a text that is not empty; a broken sequence reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
// The bytes of the emoji, with its modifiers and joined parts, at the start of a text; else 0.
std::size_t EmojiLength(std::string_view text);
// The first `count` characters (code points) of a text, never a part of one.
std::string FirstCharacters(std::string_view text, std::size_t count);

}  // namespace mm
