#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class GameCardFace;
class Image;
struct GameCard;

// The top card of the deck as it is pushed, turned over and held up to show the game it deals.
// It is active only between a press and the launch.
class FlippingGamesCard : public Node {
 public:
  void SetCardBack(const std::string& sprite);
  void animate_card_tap();
  void animate_card_flipping(const GameCard& card);
  void finish_animate_cards();
  // Back on the deck, face down.
  void animate_card_idle();

 protected:
  void Build() override;

 private:
  void DefineClips();

  Ref<Node> _background, _effects, _card, _turner;
  Ref<Image> _back;
  Ref<GameCardFace> _face;
  Ref<Animator> _animator;
};

}  // namespace mm
