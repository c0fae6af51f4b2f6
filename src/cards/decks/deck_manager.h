#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/decks/user_decks.h"
#include "core/data/data_storage.h"
#include "core/data/data_switchable.h"
#include "engine/core/object.h"

namespace mm {

class IWexaAnalytics;

using UserDeckStorage = IDataStorage<UserDecksDto>;

// Owns the player's decks: it unlocks them, refreshes the list from the content server and
// fetches the art of those that do not ship with the app.
class DeckManager : public Object, public IDataSwitchable<const std::vector<int>&> {
 public:
  explicit DeckManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  const std::vector<CustomDeck>& UserDeckList() const { return _currentUserDecks.DecksList; }
  // The visible decks whose art is on the device, unlocked ones first. Missing art is requested.
  std::vector<CustomDeck> CustomDecks();
  std::optional<CustomDeck> GetDeckById(int deckId) const;
  // The profile's deck, or the first deck when the profile names one that does not exist.
  CustomDeck GetCurrentDeck() const;
  std::vector<CustomDeck> GetDecksByType(DECK_TYPE type) const;
  std::optional<CustomDeck> GetDeckByBadgeId(int badgeID) const;
  // The deck's picture as its lock calls for; empty while a download is missing.
  std::string GetDeckSprite(const CustomDeck& deck) const;

  void BackdoorUnlockAllDecks();
  // Starts again from the settings' list, and unlocks what another account owns.
  void LoadNewDataForFeature(const std::vector<int>& deckIds) override;

 protected:
  void OnCreate() override;

 private:
  void Load();
  void Save() const;
  Task<> GetUpdatedDeckList();
  std::vector<CustomDeck> CheckDeckAssets(std::vector<CustomDeck> list);
  bool RequireAsset(const std::string& url);
  void HandleDeckUnlocked(int deckId);
  void UnlockNewCustomDeck(CustomDeck* deck);
  void HandleCheckDeckUnlockOnLevelUp(int level, int progress);

  IWexaAnalytics& _analytics;
  UserDeckStorage _UserDecksStorage{*this, "current_user_decks"};
  UserDecks _currentUserDecks;
};

}  // namespace mm
