#pragma once

#include "core/settings/custom_deck.h"
#include "kit/buttons.h"

namespace mm {

class Animator;

// One slot of the decks grid.
class DeckCard : public kit::Pressable {
 public:
  void SetCardData(const CustomDeck& deck);
  const CustomDeck& ThisDeck() const { return _deck; }
  // Also brings the check mark of the deck in use up to date.
  void ToggleHighlight(bool isOn);

 protected:
  void Build() override;

 private:
  CustomDeck _deck;
  Ref<Image> _cardImage;
  Ref<Node> _card, _cardHighlight, _lockImage, _checkImage;
  Ref<Animator> _deckAnimation;
};

}  // namespace mm
