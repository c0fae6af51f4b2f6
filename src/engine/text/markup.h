#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/text_style.h"

namespace mm {

// A stretch of characters that look alike.
struct TextRun {
  TextStyle style;
  // Markup gave it a colour, which the node's own then leaves alone.
  bool hasOwnColor = false;
};

// A letter, or a picture that stands in the line like one.
struct TextCharacter {
  char32_t letter = 0;
  std::string picture;
  int run = 0;
};

struct StyledText {
  std::vector<TextRun> runs;
  std::vector<TextCharacter> characters;
  // The text without its tags.
  std::string plain;
};

// What the <material> and <sprite> tags can name.
struct MarkupLibrary {
  const std::map<std::string, TextStyle>& materials;
  const std::vector<std::string>& sprites;
};

// Without a library the text is taken as it is, tags and all.
StyledText StyleText(std::string_view text, const TextStyle& base, const MarkupLibrary* library);

}  // namespace mm
