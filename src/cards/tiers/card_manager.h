#pragma once

#include <optional>
#include <vector>

#include "core/data/data_storage.h"
#include "core/data/data_switchable.h"
#include "core/data/i_card_stock.h"
#include "core/settings/consts.h"
#include "platform/date_time.h"

namespace mm {

class CardsCountDownTimer;
class CardsOnboarding;
class CardTimer;
struct Pack;
struct Userdata;

using UserCardsStorage = IDataStorage<UserCardsDto>;

// The card economy: it pays for each play with the selected tier, keeps the special cards held,
// sells refills and packs, and owns the free-card timer. The count of all playable cards is the
// profile's; the tiers here say how many of those are prepaid plays.
class CardManager : public ICardStock,
                    public IDataSwitchable<const std::vector<UserCardsAmountDto>&> {
 public:
  // Where the player's cards are stored.
  static constexpr char kStorageKey[] = "current_user_cards";

  const std::vector<Card>& UserCards() const override { return _currentUserCards.userCards; }
  std::optional<Card> GetCardByType(int type) const override;
  // The tier's row in the settings.
  std::optional<CardDto> getCardByType(int type) const override;
  // A card of the tier is held, or the cash covers one play with it.
  bool IsCardTypeAvailable(int type) const override;

  // Each pays for one play and returns the tier played. For UseCard the caller has already taken
  // the card off the profile.
  int UseCard(const Userdata& userdata) override;
  int UseUnlimitedCard(const Userdata& userdata) override;
  // The latest play was an unlimited one.
  bool IsPlayedUnlimitedCard() const override { return _isPlayedUnlimitedCard; }

  // Leaves the profile's count alone; DataManager::addCard raises both.
  void AddCardsByType(int type, int amount) override;
  void SetCardTypeAmount(int type, int amount);
  void SendCardTransactionEvent(TRANSACTION_TYPE transactionType, SOURCE_TYPE sourceType,
                                int sourceID, int amount);
  // The last rung reached whose games are all still locked.
  std::optional<CardProgression> getAvailableGameProgression(
      const Userdata& userdata) const override;
  // Takes another account's amounts. A tier that the list lacks is left with none.
  void LoadNewDataForFeature(const std::vector<UserCardsAmountDto>& data) override;
  void Save() const;
  // The tier of every held card, as older versions stored them. Migrated at the first start.
  std::vector<int> GetUserDeck() const;
  void SetUserDeck(const std::vector<int>& types) const;

  // Replaced at every refill: ask again after the card count has changed.
  CardsCountDownTimer& NextCardTimer() const;
  void SetNextCardAt(DateTime at);
  // Seconds until the next free card; negative once that moment has passed.
  float GetNextPackTimeEpoch() const override;
  void CheckNewCardTimer(bool isSuccessful, int cards);

  // Neither checks the cash. The first fills the deck and returns how many cards that took.
  int BuyDefaultPack(int currentCardsAmount) override;
  void AddTournamentPack(int packType, int cost);
  // Draws a pack into the tiers alone, free of charge, and returns its size; 0 for an unknown one.
  int setDeckType(int type);
  void CheckFirstPackOnboarding() override;

 protected:
  void OnCreate() override;

 private:
  Card* FindCard(int type);
  mm::UserCards InitialCards();
  int GetProperCardType(const Userdata& userdata);
  void PayForPlay(Card& card);
  void BuyCardByType(const Card& card);
  int HighestAffordableTier(int type, int cash) const;
  void CalculateProperCardType(int type, int cash);
  void HandleCashUpdate(int cashStart, int cashEnd);
  void AddPackToUserDeck(const Pack& pack, bool replaceRegulars);
  void AddToUserDeck(const std::vector<int>& types);

  UserCardsStorage _userCardsStorage{*this, kStorageKey};
  mm::UserCards _currentUserCards;
  Ref<CardTimer> _cardTimer;
  Ref<CardsOnboarding> _cardsOnboarding;
  int _defaultPackSize = 0;
  bool _isPlayedUnlimitedCard = false;
};

}  // namespace mm
