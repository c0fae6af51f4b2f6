/*
 * Holds the rules for opening decks and for merging the served list into the player's. Both change
 * DecksList in place, and saving is left to the caller.
 */
#include "cards/decks/user_decks.h"

#include <algorithm>

#include "core/data/userdata.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr float kPartyComplete = 100;

bool IsEarned(const CustomDeck& deck, const Userdata& user) {
  switch (deck.type) {
    case DECK_TYPE::FANS_RANK_UP:
      // The badge itself counts, while a level must be passed: source 4 is met by badge 4, but by
      // level 5 and not 4.
      return deck.source <= user.badge_id;
    case DECK_TYPE::LEVEL_UP:
      return deck.source < user.currentLevel;
    case DECK_TYPE::PARTY_COMPLETE:
      // With source 3, scene 4 is enough, and scene 3 only once its progress is exactly 100.
      return deck.source < user.current_scene ||
             (deck.source == user.current_scene && user.scene_progress == kPartyComplete);
    case DECK_TYPE::FB_CONNECT:
      return user.fb_connected == 1;
    default:
      return false;
  }
}

void UpdateFromServer(CustomDeck& deck, const CustomDeckDto& served) {
  deck.deckName = served.deckName;
  deck.assetUrl = served.assetUrl;
  deck.lockedAssetUrl = served.lockedAssetUrl;
  deck.type = served.type;
  deck.source = served.source;
  // Stays locked only if both sides say so: a deck opened here survives a served lock, and the
  // server can open one that is locked here.
  deck.isLocked = deck.isLocked && served.isLocked;
  // An open deck keeps its visibility, so the server cannot hide what the player already has.
  if (deck.isLocked) deck.isVisible = served.isVisible;
}

}  // namespace

// The pointer leads into DecksList and goes stale when the list grows, so use it before the next
// merge.
CustomDeck* UserDecks::Find(int deckId) { return FindBy(DecksList, deckId, &CustomDeck::id); }

void UserDecks::CheckForUnlockedDecks(const Userdata& userdata) {
  for (CustomDeck& deck : DecksList) {
    if (IsEarned(deck, userdata)) deck.Unlock();
  }
}

void UserDecks::UpdateCurrentDeckList(std::vector<CustomDeckDto> newList) {
  for (CustomDeck& deck : DecksList) {
    const auto served = std::ranges::find(newList, deck.id, &CustomDeckDto::id);
    if (served == newList.end()) continue;
    UpdateFromServer(deck, *served);
    // Removes the matched entries so that those left at the end are the new decks. This
    // invalidates the iterator, so the deck must be updated before.
    std::erase_if(newList, [&](const CustomDeckDto& entry) { return entry.id == deck.id; });
  }
  DecksList.insert(DecksList.end(), newList.begin(), newList.end());
}

}  // namespace mm
