#pragma once

#include "core/settings/consts.h"
#include "engine/draw/image.h"
#include "meta/parties/chat/chat_line.h"

namespace mm {

class ChatSfxManager;
class UITextTypeWriter;

// A speech bubble, with the speaker's picture and name plate on its left or right.
class ChatBox : public Node {
 public:
  // Noah stands in for a name that is not one of the four.
  static PARTY_CHARACTERS GetCharacterTypeByName(const std::string& name);

  void SetMessageData(const std::string& text, ChatSide side, const std::string& character);
  void CompleteMessage();
  bool FinishedTyping() const { return _finishedTyping; }

 private:
  struct Speaker {
    Ref<Node> figure;
    Ref<Image> picture, plate;
  };

  void Build() override;
  void ShowCharacter(const Speaker& speaker, PARTY_CHARACTERS character);
  void HideCharacter(const Speaker& speaker);

  Speaker _left, _right;
  Ref<Image> _bubble;
  Ref<UITextTypeWriter> _typeWriter;
  Ref<ChatSfxManager> _sfx;
  bool _finishedTyping = false;
};

}  // namespace mm
