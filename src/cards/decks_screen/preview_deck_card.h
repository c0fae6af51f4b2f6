#pragma once

#include <string>

#include "core/settings/custom_deck.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class DecksBannerManager;
class GameCardFace;
class Image;
class Text;

// The large view of one deck above the grid, with the control that puts it in use.
class PreviewDeckCard : public Node {
 public:
  static constexpr float kHeight = 600;

  Event<int, const std::string&> DeckSelectedClicked;  // The deck's id and its art's address.

  void SetCardData(const CustomDeck& deck);
  const CustomDeck& ThisDeck() const { return _deck; }
  // Refuses a locked deck.
  void SelectCard();

 protected:
  void Build() override;

 private:
  void DefineClips();
  void SetCardStatus();
  void SetRandomGameIcon();

  CustomDeck _deck;
  Ref<Image> _cardImage;
  Ref<GameCardFace> _gameImage;
  Ref<Node> _card, _light, _lockImage, _selectButton;
  Ref<Text> _description;
  Ref<DecksBannerManager> _decksBannerManager;
  Ref<Animator> _previewAnimation;
};

}  // namespace mm
