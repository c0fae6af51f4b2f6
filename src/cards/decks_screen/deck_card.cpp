/*
 * Draws one deck on the decks screen: its picture, a lock, a check for the deck in use and a
 * highlight. Build() makes the parts, SetCardData() fills them for a deck, and ToggleHighlight()
 * then sets the selection and the check, so it needs the data set before.
 */
#include "cards/decks_screen/deck_card.h"

#include "cards/decks/deck_manager.h"
#include "cards/play_deck/card_art.h"
#include "core/data/data_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kSelected = "decksCard_selected";
constexpr const char* kIdle = "decksCard_idle";
constexpr float kHighlightScale = 1.1f;

}  // namespace

void DeckCard::Build() {
  SetSize(kCardSize);
  // Glow, picture, lock and check all hang from this group, so the shake and the scale move them
  // as one.
  _card = kit::Group(Face());
  _cardHighlight = kit::Picture(*_card, "cards/card_glow");
  _cardImage = kit::Picture(*_card, {}, {.width = kCardSize.x, .height = kCardSize.y});
  _lockImage = kit::Picture(*_card, "icons/lock", {.at = {0, -96}, .width = 84});
  _checkImage =
      kit::Picture(*_card, "kit/circle", {.name = "InUse", .at = {104, 144}, .width = 84});
  kit::Picture(*_checkImage, "icons/check", {.width = 58});
  _deckAnimation = Make<Animator>();
  // Turns the card back to zero, so that a shake cut short by a deselection leaves no tilt.
  _deckAnimation->Define(kIdle, Clip(0.1f).Rotation(*_card, {{0, 0}}));
  _deckAnimation->Define(kSelected, Clip(0.5f).Rotation(*_card, kit::ShakeKeys(0, 0.5f, 3)));
}

void DeckCard::SetCardData(const CustomDeck& deck) {
  _deck = deck;
  SetName("Deck" + std::to_string(deck.id));
  _cardImage->SetSprite(Get<DataManager>().deckManagerInstance->GetDeckSprite(deck));
  _lockImage->SetActive(deck.isLocked);
}

void DeckCard::ToggleHighlight(bool isOn) {
  // Follows the deck in use and not isOn: a highlighted card may lack the check. It is refreshed
  // only here, so after a change of deck the cards need this call again.
  _checkImage->SetActive(_deck.id == Get<DataManager>().deckManagerInstance->GetCurrentDeck().id);
  _cardHighlight->SetActive(isOn);
  _deckAnimation->Play(isOn ? kSelected : kIdle);
  _card->SetScale(isOn ? kHighlightScale : 1);
}

}  // namespace mm
