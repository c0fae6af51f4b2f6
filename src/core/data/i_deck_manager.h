#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/data_switchable.h"
#include "core/settings/custom_deck.h"
#include "engine/core/object.h"

namespace mm {

// The player's decks of play cards: which are unlocked, which is in use, and their pictures.
class IDeckManager : public Object, public IDataSwitchable<const std::vector<int>&> {
 public:
  // The visible decks whose art is on the device, unlocked ones first. Missing art is requested.
  virtual std::vector<CustomDeck> CustomDecks() = 0;
  virtual std::optional<CustomDeck> GetDeckById(int deckId) const = 0;
  // The profile's deck, or the first deck when the profile names one that does not exist.
  virtual CustomDeck GetCurrentDeck() const = 0;
  virtual std::vector<CustomDeck> GetDecksByType(DECK_TYPE type) const = 0;
  virtual std::optional<CustomDeck> GetDeckByBadgeId(int badgeID) const = 0;
  // The deck's picture as its lock calls for; empty while a download is missing.
  virtual std::string GetDeckSprite(const CustomDeck& deck) const = 0;
  virtual void BackdoorUnlockAllDecks() = 0;
};

}  // namespace mm
