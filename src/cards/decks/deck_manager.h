#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cards/decks/user_decks.h"
#include "core/data/data_storage.h"
#include "core/data/i_deck_manager.h"

namespace mm {

class IWexaAnalytics;

using UserDeckStorage = IDataStorage<UserDecksDto>;

// Owns the player's decks: it unlocks them, refreshes the list from the content server and
// fetches the art of those that do not ship with the app.
class DeckManager : public IDeckManager {
 public:
  // Where the player's decks is stored.
  static constexpr char kStorageKey[] = "current_user_decks";

  explicit DeckManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  const std::vector<CustomDeck>& UserDeckList() const { return _currentUserDecks.DecksList; }
  std::vector<CustomDeck> CustomDecks() override;
  std::optional<CustomDeck> GetDeckById(int deckId) const override;
  CustomDeck GetCurrentDeck() const override;
  std::vector<CustomDeck> GetDecksByType(DECK_TYPE type) const override;
  std::optional<CustomDeck> GetDeckByBadgeId(int badgeID) const override;
  std::string GetDeckSprite(const CustomDeck& deck) const override;

  void BackdoorUnlockAllDecks() override;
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
  UserDeckStorage _UserDecksStorage{*this, kStorageKey};
  UserDecks _currentUserDecks;
};

}  // namespace mm
