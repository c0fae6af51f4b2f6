#pragma once

#include "engine/text/text.h"

namespace mm {

// A text that is typed in one character at a time.
class UITextTypeWriter : public Text {
 public:
  using Text::Text;

  void SetChatText(const std::string& chatText);
  void CompleteMessage();

  Event<bool> OnFinishedTypingUpdated;

 private:
  Task<> PlayText(std::string line);

  Task<> _typing;
};

}  // namespace mm
