/*
 * Pins down how party texts are prepared for the screen: chat messages are split into lines with a
 * side, laid out with line breaks, typed out in steps and printed with emojis in place of sprite
 * tags. The last test covers the counters, clocks and rank texts of the fans screens.
 */
#include "meta/parties/chat/chat_text.h"

#include <gtest/gtest.h>

#include "core/settings/fans_party.h"
#include "meta/parties/badges/rank_popups.h"
#include "meta/parties/chat/chat_config.h"
#include "meta/parties/chat/chat_line.h"
#include "meta/parties/fans/fans_texts.h"

namespace mm {
namespace {

std::vector<std::string> TypingSteps(const std::string& text) {
  std::vector<std::string> steps;
  for (size_t position = 0; position < text.size();) {
    // The loop ends only because NextStep returns a position beyond the one it was given.
    const size_t next = chat_text::NextStep(text, position);
    steps.push_back(text.substr(position, next - position));
    position = next;
  }
  return steps;
}

TEST(ChatText, BreaksOnlyBetweenWordsAndNeverBeforeATag) {
  // Even after a word of 33 letters, no break goes before the tag. Text with words gains a
  // trailing space, while a line of tags alone stays as it is.
  const std::string full(33, 'a');
  const std::pair<std::string, std::string> cases[] = {
      {"Me too! Finally, our own party planning service!",
       "Me too! Finally, our own party \nplanning service! "},
      {"Sure Lucas    <sprite=12>", "Sure Lucas    <sprite=12> "},
      {full + " <sprite=1>", full + " <sprite=1> "},
      {"<sprite=1> <sprite=2>", "<sprite=1> <sprite=2>"},
  };
  for (const auto& [line, laidOut] : cases)
    EXPECT_EQ(chat_text::LayOut(line), laidOut);
}

TEST(ChatText, IsOnlyEmojisWhenItHoldsTagsAndSpacesAlone) {
  for (const char* line :
       {"<sprite=1>", " <sprite=1>  <sprite=2>", "<sprite=1><sprite=2>\n", "\t<sprite=a_1> "}) {
    EXPECT_TRUE(chat_text::IsOnlyEmojis(line)) << line;
  }
  // At least one closed tag is required, so empty text and bare spaces fail too. The id may not be
  // empty or hold a space or an emoji.
  for (const char* line : {"", "  ", "Sure <sprite=12>", "<sprite=12> ok", "<sprite=>", "<sprite=1",
                           "<sprite=1 >", "<sprite=😊>", "<Sprite=1>", "<sprite=1>>"}) {
    EXPECT_FALSE(chat_text::IsOnlyEmojis(line)) << line;
  }
}

TEST(ChatText, TypesATagOrAWideCharacterInOneStepAndAnUnclosedTagLiterally) {
  using Steps = std::vector<std::string>;
  EXPECT_EQ(TypingSteps("a…<sprite=12>b"), (Steps{"a", "…", "<sprite=12>", "b"}));
  EXPECT_EQ(TypingSteps("I <3"), (Steps{"I", " ", "<", "3"}));
  EXPECT_EQ(chat_text::Printable("I <3 <sprite=12>"), "I <3 🙄");
}

TEST(ChatLines, AlternateSidesByMessageAndKeepRepeatedAndEmptyOnes) {
  // Three messages make four lines. The side changes with the message and not with the speaker, so
  // Noah's second message moves back to the left. A message without texts still yields one line,
  // whose text is unset.
  const auto lines = LinesOf({.msgs = {{"Lucas", {"Go!", "Go!"}}, {"Noah", {}}, {"Noah", {"Ok"}}}});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[1].text, "Go!");
  EXPECT_EQ(lines[1].side, ChatSide::Left);
  EXPECT_FALSE(lines[2].text);
  EXPECT_EQ(lines[2].side, ChatSide::Right);
  EXPECT_EQ(lines[3].side, ChatSide::Left);
}

TEST(FansTexts, CountersClocksAndOrdinals) {
  EXPECT_EQ(GuestsCounterText({.current_guests = 5, .max_guests = 120}), "005/120");
  EXPECT_EQ(GuestsCounterText({.current_guests = 5, .max_guests = 99}), "05/99");
  EXPECT_EQ(InviteClockText(59.9f), "59s");
  EXPECT_EQ(InviteClockText(125), "2m 5s");
  // stoi stops at the first letter, so 112th gives 112. The teens take th whatever their last
  // digit, also above a hundred.
  for (const std::string place : {"1st", "2nd", "11th", "13th", "21st", "23rd", "112th"}) {
    EXPECT_EQ(PlaceText(std::stoi(place)), place + " Place");
  }
  EXPECT_EQ(RankUpPopup::Announcement("Entertainer"), "You are now an");
  EXPECT_EQ(RankUpPopup::Announcement("Host"), "You are now a");
}

}  // namespace
}  // namespace mm
