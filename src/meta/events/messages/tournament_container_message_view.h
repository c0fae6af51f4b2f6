#pragma once

#include <string>
#include "core/settings/consts.h"
#include "kit/widgets.h"

namespace mm {

struct Tournament;

struct EventMessagesData {
  // The rank follows directly.
  static constexpr char TopPlace[] = "You're #";
  static constexpr char NoReward[] = "You lost your prize spot!\nPlay to win it back.";
};

// The speech bubble beside an event's or a promotion's button on the home screen.
class TournamentContainerMessageView : public kit::SpeechBubble {
 public:
  static constexpr float kSmallWidth = 300;
  static constexpr float kBigWidth = 560;

  explicit TournamentContainerMessageView(float width, Tail tail = Tail::Left,
                                          std::string text = {})
      : SpeechBubble(std::move(text), tail, width) {}

  // Without an event the bubble keeps the text that it was made with.
  void ShowMessage(const Tournament* tournament, TOURNAMENT_MESSAGE messageType);
};

}  // namespace mm
