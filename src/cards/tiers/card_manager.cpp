/*
 * Keeps the player's cards of each tier and decides which tier a play uses and how it is paid for.
 * UseCard and UseUnlimitedCard both lead to GetProperCardType, which steps down to a tier the
 * player can afford, takes a card or cash, and then adjusts the selection for the next play.
 * Changes to the card amounts are saved at once. The refill timer is a separate object, driven
 * from here by the outcome of a play.
 */
#include "cards/tiers/card_manager.h"

#include <algorithm>

#include "cards/refill/card_timer.h"
#include "cards/refill/cards_onboarding.h"
#include "cards/refill/pack_draw.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/card_tier.h"
#include "core/settings/pack.h"
#include "core/settings/settings_manager.h"
#include "platform/lists.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr const char* kLegacyDeckKey = "user_deck";

}  // namespace

void CardManager::OnCreate() {
  auto& hub = Get<DataManager>();
  _cardsOnboarding = Make<CardsOnboarding>();
  _defaultPackSize = hub.GetDefaultPackSize();
  _cardTimer = Make<CardTimer>(Get<IWexaAnalytics>(), hub.getRestoreDuration(),
                               hub.GetCardsAmountReturn(), _defaultPackSize);
  const auto stored = _userCardsStorage.Load();
  _currentUserCards = stored ? mm::UserCards::DtoToUserCards(*stored) : InitialCards();
  // A list without the regular tier is damaged.
  if (!FindCard(kRegularTier)) _currentUserCards = InitialCards();
  // Subscribed once the list is in place, because the handler looks up cards in it.
  hub.OnCashUpdate.Subscribe(*this, &CardManager::HandleCashUpdate);
  // InitialCards may have deleted the old deck, so its converted cards must be stored straight
  // away.
  Save();
}

UserCards CardManager::InitialCards() {
  auto cards = mm::UserCards::DtoToUserCards({Get<SettingsManager>().GetCardSettings()});
  const std::vector<int> legacyDeck = GetUserDeck();
  if (legacyDeck.empty()) return cards;
  // Deleting the key makes the conversion happen once. From here the returned list is the sole
  // copy of these cards until the caller saves it.
  Prefs().DeleteKey(kLegacyDeckKey);
  for (Card& card : cards.userCards) {
    if (card.type == kRegularTier) continue;
    // The old deck lists one type per card, so a type that occurs three times gets an amount of 3.
    card.amount = static_cast<int>(std::ranges::count(legacyDeck, card.type));
  }
  return cards;
}

void CardManager::Save() const {
  _userCardsStorage.Save(mm::UserCards::UserCardsToDto(_currentUserCards));
}

std::vector<int> CardManager::GetUserDeck() const {
  return LoadJsonOr<std::vector<int>>(*this, kLegacyDeckKey);
}

void CardManager::SetUserDeck(const std::vector<int>& types) const {
  SaveJson(*this, kLegacyDeckKey, types);
}

// The pointer leads into the current list and is null for an unknown type; replacing the list
// makes it invalid.
Card* CardManager::FindCard(int type) {
  return FindBy(_currentUserCards.userCards, type, &Card::type);
}

std::optional<Card> CardManager::GetCardByType(int type) const {
  const auto card = std::ranges::find(UserCards(), type, &Card::type);
  return card != UserCards().end() ? std::optional(*card) : std::nullopt;
}

// Differs from GetCardByType in more than its first letter: this one reads the tier's row in the
// settings, the other the player's own card with its amount.
std::optional<CardDto> CardManager::getCardByType(int type) const {
  const std::vector<CardDto>& rows = Get<SettingsManager>().GetCardSettings();
  const auto row = std::ranges::find(rows, type, &CardDto::type);
  return row != rows.end() ? std::optional(*row) : std::nullopt;
}

bool CardManager::IsCardTypeAvailable(int type) const {
  const std::optional<Card> card = GetCardByType(type);
  return card && card->IsAffordable(Get<DataManager>().UserData().cash);
}

int CardManager::UseCard(const Userdata& userdata) {
  // Remembered until the play ends, when CheckNewCardTimer needs to know whether a card was really
  // spent.
  _isPlayedUnlimitedCard = false;
  _cardTimer->CheckForNewCardTimerInit(userdata.cards);
  return GetProperCardType(userdata);
}

int CardManager::UseUnlimitedCard(const Userdata& userdata) {
  _isPlayedUnlimitedCard = true;
  return GetProperCardType(userdata);
}

int CardManager::GetProperCardType(const Userdata& userdata) {
  auto& hub = Get<DataManager>();
  const int tier = HighestAffordableTier(userdata.currentCardId, hub.UserData().cash);
  if (tier != userdata.currentCardId) hub.SetCurrentCardType(static_cast<CARD_TYPE>(tier));
  // The lookup can't fail here, since HighestAffordableTier returns a tier above REGULAR only
  // after finding its card. REGULAR is not paid for in this class.
  if (tier != kRegularTier) PayForPlay(*FindCard(tier));
  // Cash is read again after the payment. If the rest no longer covers the tier, the selection
  // drops for the next play, but the caller still gets the tier that was just paid for.
  CalculateProperCardType(tier, hub.UserData().cash);
  return tier;
}

void CardManager::PayForPlay(Card& card) {
  // Held cards go first and cash is spent only when there are none. Buying leaves the card amounts
  // as they are, so that path has nothing to save.
  if (card.amount < 1) return BuyCardByType(card);
  --card.amount;
  Save();
}

void CardManager::BuyCardByType(const Card& card) {
  Get<DataManager>().addCash(-card.cost);
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::BUY_CARD, CURRENCY_TYPE::CASH,
                                            -card.cost, SOURCE_TYPE::CARD_ID, card.type,
                                            /*toSend=*/false);
}

// A tier that does not exist counts as REGULAR.
int CardManager::HighestAffordableTier(int type, int cash) const {
  // Goes down one tier at a time and returns the first affordable one. A tier needs both a
  // player's card and a settings row; if either is missing the search ends at REGULAR, even if a
  // lower tier could be paid for.
  for (; type > kRegularTier; --type) {
    const std::optional<Card> card = GetCardByType(type);
    if (!card || !getCardByType(type)) break;
    if (card->IsAffordable(cash)) return type;
  }
  return kRegularTier;
}

void CardManager::CalculateProperCardType(int type, int cash) {
  Get<DataManager>().SetCurrentCardType(static_cast<CARD_TYPE>(HighestAffordableTier(type, cash)));
}

void CardManager::HandleCashUpdate(int cashStart, int cashEnd) {
  const int selected = Get<DataManager>().UserData().currentCardId;
  // Cash falling from 100 to 60 can put the selected tier out of reach, so it is checked again. A
  // gain never raises the selection, and REGULAR has nothing below it.
  if (cashEnd < cashStart && selected != kRegularTier) CalculateProperCardType(selected, cashEnd);
}

void CardManager::AddCardsByType(int type, int amount) {
  Card* card = FindCard(type);
  // A negative amount counts as 0, so this can't take cards away.
  if (card && type != kRegularTier) card->amount += std::max(amount, 0);
  Save();
}

void CardManager::AddToUserDeck(const std::vector<int>& types) {
  for (Card& card : _currentUserCards.userCards) {
    if (card.type == kRegularTier) continue;
    card.amount += static_cast<int>(std::ranges::count(types, card.type));
  }
  Save();
}

void CardManager::SetCardTypeAmount(int type, int amount) {
  Card* card = FindCard(type);
  // Unlike AddCardsByType, this replaces the amount and accepts the regular tier too.
  if (!card || amount < 0) return;
  card->amount = amount;
  Save();
}

void CardManager::LoadNewDataForFeature(const std::vector<UserCardsAmountDto>& data) {
  for (Card& card : _currentUserCards.userCards) {
    const auto entry = std::ranges::find(data, card.type, &UserCardsAmountDto::type);
    // The data replaces all amounts: a card that it doesn't mention drops to 0.
    card.amount = entry != data.end() ? entry->amount : 0;
  }
  Save();
}

void CardManager::SendCardTransactionEvent(TRANSACTION_TYPE transactionType, SOURCE_TYPE sourceType,
                                           int sourceID, int amount) {
  Get<IWexaAnalytics>().AddTransactionEvent(transactionType, CURRENCY_TYPE::CARD, amount,
                                            sourceType, sourceID, /*toSend=*/false);
}

std::optional<CardProgression> CardManager::getAvailableGameProgression(
    const Userdata& userdata) const {
  const auto& settings = Get<SettingsManager>();
  const std::vector<int> available = settings.GetUserAvailableGames();
  std::optional<CardProgression> found;
  for (const CardProgression& rung : settings.GetCardProgression()) {
    // A rung is new only if none of its games is available yet; one already available game rules
    // it out.
    const bool isNew = std::ranges::find_first_of(rung.games, available) == rung.games.end();
    // The loop runs on, so the last match wins. With 30 disco balls and new rungs at 10, 20 and
    // 40, in that order, the one at 20 is returned.
    if (isNew && rung.completed_amount <= userdata.discoballs) found = rung;
  }
  return found;
}

CardsCountDownTimer& CardManager::NextCardTimer() const { return _cardTimer->nextCardTimer(); }

void CardManager::SetNextCardAt(DateTime at) { _cardTimer->SetNextCardAt(at); }

float CardManager::GetNextPackTimeEpoch() const { return _cardTimer->GetNextPackTimeEpoch(); }

void CardManager::CheckNewCardTimer(bool isSuccessful, int cards) {
  // A win or an unlimited play costs no card. With a full pack that resets the timer; below a full
  // pack, only a lost card makes the timer check whether to start. The other two cases leave it
  // alone.
  const bool keptTheCard = isSuccessful || _isPlayedUnlimitedCard;
  if (cards >= _defaultPackSize) {
    if (keptTheCard) _cardTimer->CheckForTimerResetOnFullPack();
  } else if (!keptTheCard) {
    _cardTimer->CheckForNewCardTimerInit(cards);
  }
}

int CardManager::BuyDefaultPack(int currentCardsAmount) {
  // With a pack size of 5 and 2 cards in hand, 3 are added. A full hand returns 0 before anything
  // is charged.
  const int missing = _defaultPackSize - currentCardsAmount;
  if (missing < 1) return 0;
  auto& hub = Get<DataManager>();
  const int price = hub.getPackRefillCost();
  hub.addCard(kRegularTier, missing);
  hub.addCash(-price);
  Get<IWexaAnalytics>().AddTransactionEvent(TRANSACTION_TYPE::GET_CARDS, CURRENCY_TYPE::CASH,
                                            -price, SOURCE_TYPE::PACK_ID, PACK_TYPE::REGULAR,
                                            /*toSend=*/false);
  SendCardTransactionEvent(TRANSACTION_TYPE::GET_CARDS, SOURCE_TYPE::PACK_ID, PACK_TYPE::REGULAR,
                           missing);
  return missing;
}

void CardManager::AddTournamentPack(int packType, int cost) {
  auto& hub = Get<DataManager>();
  const std::optional<Pack> pack = hub.getPackById(packType);
  // Checked before the cost is taken, so an unknown pack charges nothing.
  if (!pack) {
    WexaLogger::LogError(*this, "No pack of type " + std::to_string(packType));
    return;
  }
  hub.addCash(-cost);
  AddPackToUserDeck(*pack, /*replaceRegulars=*/packType > PACK_TYPE::REGULAR);
  hub.addCards(pack->amount);
}

// Adds the drawn cards without charging and, unlike AddTournamentPack, leaves it to the caller to
// use the returned amount. An unknown pack gives 0.
int CardManager::setDeckType(int type) {
  const std::optional<Pack> pack = Get<DataManager>().getPackById(type);
  if (!pack) return 0;
  AddPackToUserDeck(*pack, /*replaceRegulars=*/false);
  return pack->amount;
}

void CardManager::AddPackToUserDeck(const Pack& pack, bool replaceRegulars) {
  // The draw may contain regular cards, but AddToUserDeck counts only the higher tiers.
  AddToUserDeck(DrawPack(pack, replaceRegulars, Rng()));
}

void CardManager::CheckFirstPackOnboarding() { _cardsOnboarding->CheckForOnboardingIncrement(); }

}  // namespace mm
