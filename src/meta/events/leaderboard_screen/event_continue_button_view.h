#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Image;

// The button at the foot of an event's screen that closes it and sends the player to where the
// event scores: the deck, the fans screen or the friends zone.
class EventContinueButtonView : public Node {
 public:
  static constexpr float kHeight = 170;

  Task<> SetButtonData(const Tournament& tournament);
  void OnClick();
  void ActivateButton() { SetActive(true); }

  Event<> Clicked;

 protected:
  void Build() override;

 private:
  Ref<Image> _goalImage;
  std::array<Sprite, 3> _goalIconSprites = {"icons/card", "icons/fans", "icons/trophy"};
  TOURNAMENT_GOAL _goalType = TOURNAMENT_GOAL::LEVEL_WON;
};

}  // namespace mm
