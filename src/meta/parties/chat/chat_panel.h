#pragma once

#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "meta/parties/chat/chat_line.h"

namespace mm {

class ChatBox;

// Plays a chat over all of its parent, one line at a time: a tap completes a line that is still
// being typed, and a tap on a complete line moves on. It is hidden between chats.
class ChatPanel : public Node {
 public:
  // `done` runs after the tap on the last line.
  void Play(std::vector<ChatLine> lines, Callback<> done);
  // Ends the chat where it is, without its `done`.
  void Hide();
  void ShowSkipBtn(float delay, float fadeSeconds);

  Event<> SkipPressed;

 private:
  void Build() override;
  void ShowTapToContinue();
  Task<> PlayLines(std::vector<ChatLine> lines, Callback<> done);
  Task<> WaitForClick();

  Ref<ChatBox> _chatBox;
  Ref<Node> _skipButton, _tapToContinue;
  Task<> _dialogue;
  bool _clicked = false;
};

}  // namespace mm
