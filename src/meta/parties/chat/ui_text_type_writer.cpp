/*
 * Reveals a chat line step by step by raising the number of visible characters, and reports
 * through an event whether the typing is done.
 */
#include "meta/parties/chat/ui_text_type_writer.h"

#include "meta/parties/chat/chat_text.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kSecondsPerCharacter = 0.015f;
constexpr float kWordsFontSize = 55;
constexpr float kEmojiFontSize = 100;

}  // namespace

void UITextTypeWriter::SetChatText(const std::string& chatText) {
  // The old typing has to end before the text changes, or it would go on setting counts that
  // belong to the previous line.
  _typing.Stop();
  OnFinishedTypingUpdated.Raise(false);
  const std::string line = chat_text::LayOut(chatText);
  SetFontSize(chat_text::IsOnlyEmojis(chatText) ? kEmojiFontSize : kWordsFontSize);
  // The whole line is laid out first, so that nothing shifts while it is revealed.
  SetText(chat_text::Printable(line));
  _typing = PlayText(line);
}

Task<> UITextTypeWriter::PlayText(std::string line) {
  for (size_t position = 0; position < line.size();) {
    position = chat_text::NextStep(line, position);
    // The position runs through the tagged text, the count through the printed one: after "Hi
    // <sprite=12>" the position is 14, but 4 characters are visible.
    SetVisibleCharacters(Utf8Length(chat_text::Printable(line.substr(0, position))));
    co_await WaitSeconds(kSecondsPerCharacter);
  }
  OnFinishedTypingUpdated.Raise(true);
}

void UITextTypeWriter::CompleteMessage() {
  // Stopped first, so that the task cannot lower the count again or report the end a second time.
  _typing.Stop();
  SetVisibleCharacters(-1);
  OnFinishedTypingUpdated.Raise(true);
}

}  // namespace mm
