#pragma once

#include <vector>

#include "core/settings/custom_deck.h"

namespace mm {

struct Userdata;

// The player's decks and the rules that open them.
struct UserDecks {
  std::vector<CustomDeck> DecksList;

  CustomDeck* Find(int deckId);
  // Opens every deck whose condition the profile already meets.
  void CheckForUnlockedDecks(const Userdata& userdata);
  // Takes names, art and new decks from the server's list. Nothing is removed or locked again.
  void UpdateCurrentDeckList(std::vector<CustomDeckDto> newList);
};

}  // namespace mm
