// The data hub's changes of the player's balances.

#include "core/data/data_manager.h"
#include "core/data/i_card_stock.h"
#include "platform/preferences.h"
#include "platform/saturation.h"

namespace mm {

// The new sum goes into the field before setCash runs, which is why setCash can't take the old
// balance from that field.
void DataManager::addCash(int amount) {
  _currentUserData.cash = SaturatedSum(_currentUserData.cash, amount);
  setCash(_currentUserData.cash);
}

// The event goes out before the new amount is handed to Userdata. Its first argument comes from
// the stored "cash", because after addCash the field already equals the new amount and listeners
// would see no change.
void DataManager::setCash(int amount) {
  OnCashUpdate.Raise(Prefs().GetInt("cash"), amount);
  _currentUserData.cash = amount;
  Userdata::setCash(*this, _currentUserData.cash);
}

void DataManager::AddBankedCash(int cash) {
  _currentUserData.bankedCash += cash;
  Userdata::setBankedCash(*this, _currentUserData.bankedCash);
}

void DataManager::UpdateBankedCash() {
  if (_currentUserData.bankedCash > 0) ClaimBankedCash(_currentUserData.bankedCash);
}

// The amount is a copy, so it survives the debit even when UpdateBankedCash passes the banked
// field itself: with 500 banked, the bank drops to 0 and cash still rises by 500.
void DataManager::ClaimBankedCash(int amount) {
  AddBankedCash(-amount);
  addCash(amount);
}

void DataManager::addStars(int amount) {
  setStars(SaturatedSum(_currentUserData.stars, amount));
  // Spending lowers the balance but leaves the lifetime total alone: addStars(-50) at 200 stars
  // with a total of 900 gives 150 and 900.
  if (amount <= 0) return;
  _currentUserData.total_stars = SaturatedSum(_currentUserData.total_stars, amount);
  Userdata::setTotalStars(*this, _currentUserData.total_stars);
}

void DataManager::setStars(int amount) {
  _currentUserData.stars = amount;
  Userdata::setStars(*this, _currentUserData.stars);
}

void DataManager::addDiscoballs(int amount) {
  // Kept apart from the balance, so a direct setDiscoballs leaves the last reward as it was.
  _lastDiscoballsRewardAmount = amount;
  setDiscoballs(_currentUserData.discoballs + amount);
}

void DataManager::setDiscoballs(int amount) {
  _currentUserData.discoballs = amount;
  Userdata::setDiscoballs(*this, _currentUserData.discoballs);
  // Listeners get the new balance here, not the gain.
  OnDiscoballsAdded.Raise(amount);
}

void DataManager::addCards(int amount) { setCards(SaturatedSum(_currentUserData.cards, amount)); }

void DataManager::setCards(int amount) {
  _currentUserData.cards = amount;
  Userdata::setCards(*this, _currentUserData.cards);
}

// The stock counts cards by type and the user data counts them overall, so both must grow by the
// same amount.
void DataManager::addCard(int type, int amount) {
  cardStock->AddCardsByType(type, amount);
  addCards(amount);
}

void DataManager::addCard(CARD_TYPE type, int amount) { addCard(static_cast<int>(type), amount); }

void DataManager::incrementPlayedCards() {
  Userdata::setPlayedCards(*this, ++_currentUserData.played_cards);
}

void DataManager::AddDice(int amount, bool fromGiftBag) {
  SetDice(_currentUserData.currentDiceAmount + amount, fromGiftBag);
}

void DataManager::SetDice(int amount, bool fromGiftBag) {
  _currentUserData.currentDiceAmount = amount;
  Userdata::SetCurrentDiceAmount(*this, _currentUserData.currentDiceAmount);
  OnDiceAmountUpdate.Raise(amount, fromGiftBag);
}

// One die moves from the current amount to the lifetime count: 5 dice with a total of 40 become 4
// and 41.
void DataManager::UseRollDice() {
  AddDice(-1, false);
  Userdata::SetTotalDice(*this, ++_currentUserData.totalDice);
}

void DataManager::OnVipCardsAdded(int amount) {
  _currentUserData.vip_cards += amount;
  Userdata::setVipCards(*this, _currentUserData.vip_cards);
}

}  // namespace mm
