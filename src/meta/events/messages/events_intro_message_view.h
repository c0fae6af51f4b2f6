#pragma once

#include <functional>
#include <string>
#include "kit/buttons.h"
#include "kit/widgets.h"

namespace mm {

// The intro speech bubble of a screen that opens with its onboarding; a tap runs the caller's
// action and takes the bubble away.
class EventsIntroMessageView : public kit::Pressable {
 public:
  explicit EventsIntroMessageView(kit::SpeechBubble::Tail tail = kit::SpeechBubble::Tail::Down,
                                  float width = 820);

  using Button::OnClick;
  void SetData(std::string introMessage, std::function<void()> callback);
  // Runs the action once, then removes the bubble.
  void OnClick();

 protected:
  void Build() override;
  void OnClicked() override;
  // As large as its bubble, which grows with the words.
  Vec2 ResolveSize(Vec2 requested) const override;

 private:
  kit::SpeechBubble::Tail _tail;
  float _width;
  Ref<kit::SpeechBubble> _introMessageText;
  std::function<void()> _callback;
};

}  // namespace mm
