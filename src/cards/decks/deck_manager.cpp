/*
 * Keeps the deck list in step with the local storage, the served list and the player's progress.
 * At creation it loads the stored list or the settings' one, asks for the served list and opens
 * what the profile has earned. Later unlocks arrive through the hub's events and are saved at
 * once. Screens get filtered copies, in which decks with art still to be downloaded are left out.
 */
#include "cards/decks/deck_manager.h"

#include <algorithm>
#include <utility>

#include "core/analytics/wexa_analytics.h"
#include "core/backend/async_http_client.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/settings/settings_manager.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr const char* kDeckListPath = "/quarbles/assets/decks/lists/deck_list_0.550.json";
constexpr int kFirstDeckId = 1;

// Such decks have their pictures in the app, so they skip the download check and get their sprite
// by name.
bool ShipsWithApp(const CustomDeck& deck) { return deck.id <= CONSTS::CLIENT_ASSET_DECK_ID; }

}  // namespace

void DeckManager::OnCreate() {
  auto& hub = Get<DataManager>();
  hub.OnNewDeckUnlocked.Subscribe(*this, &DeckManager::HandleDeckUnlocked);
  hub.HandleUserLevelUp.Subscribe(*this, &DeckManager::HandleCheckDeckUnlockOnLevelUp);
  // The list must be loaded before the lines below merge into it or unlock in it.
  Load();
  Save();
  GetUpdatedDeckList();
  _currentUserDecks.CheckForUnlockedDecks(hub.UserData());
}

void DeckManager::Load() {
  // The settings' list serves only when nothing is stored, as on a first start.
  _currentUserDecks.DecksList =
      _UserDecksStorage.Load().value_or(Get<SettingsManager>().GetDeckSettings()).decks_list;
}

void DeckManager::Save() const { _UserDecksStorage.Save({UserDeckList()}); }

Task<> DeckManager::GetUpdatedDeckList() {
  // OnCreate does not wait for this, so the list from Load() is in use until the answer arrives.
  const auto served = co_await Get<AsyncHttpClient>().Get<std::vector<CustomDeckDto>>(
      ContentUrl(kDeckListPath), {}, /*synthesize=*/true);
  // Any JSON object reads as a deck, but only a real one has an id.
  if (served && !Has(*served, 0, &CustomDeckDto::id)) {
    // A failed request, or a list holding an entry with id 0, is dropped whole and the present
    // decks stay.
    _currentUserDecks.UpdateCurrentDeckList(*served);
  }
  Save();
  // Called for its side effect of requesting missing pictures; the filtered list it returns is not
  // needed here.
  CheckDeckAssets(UserDeckList());
}

std::vector<CustomDeck> DeckManager::CheckDeckAssets(std::vector<CustomDeck> list) {
  std::erase_if(list, [this](const CustomDeck& deck) {
    if (ShipsWithApp(deck)) return false;
    // Both pictures are requested before either result is tested. Joining the calls with && would
    // leave the locked picture unrequested while the first is missing.
    const bool hasArt = RequireAsset(deck.assetUrl);
    const bool hasLockedArt = RequireAsset(deck.lockedAssetUrl);
    return !hasArt || !hasLockedArt;
  });
  return list;
}

// Starts the download of a file that is not on the device yet. A file in place ends its download
// at once, without a request: looking for it first looked for it twice, for each of the decks'
// pictures each time the list is checked.
bool DeckManager::RequireAsset(const std::string& url) {
  // A deck that must be downloaded but lacks one of its two addresses therefore stays out of
  // CustomDecks().
  if (url.empty()) return false;
  const Task<bool> download = Get<AssetDownloader>().DownloadResource(url);
  // Looks at the result without waiting: a download still running counts as missing, and the deck
  // appears on a later check once its file is in place.
  return download.await_ready() && download.await_resume();
}

std::vector<CustomDeck> DeckManager::CustomDecks() {
  std::vector<CustomDeck> decks = CheckDeckAssets(UserDeckList());
  std::erase_if(decks, [](const CustomDeck& deck) { return !deck.isVisible; });
  // False sorts before true, so open decks come first and the order value decides within each
  // group: an open deck of order 9 precedes a locked one of order 2.
  std::ranges::stable_sort(
      decks, {}, [](const CustomDeck& deck) { return std::pair(deck.isLocked, deck.order); });
  return decks;
}

std::optional<CustomDeck> DeckManager::GetDeckById(int deckId) const {
  const auto deck = std::ranges::find(UserDeckList(), deckId, &CustomDeck::id);
  return deck != UserDeckList().end() ? std::optional(*deck) : std::nullopt;
}

CustomDeck DeckManager::GetCurrentDeck() const {
  // An unknown current id falls back to the first deck, and if that is missing too, to a bare deck
  // carrying only the id, so callers get a value in each case.
  if (auto deck = GetDeckById(Get<DataManager>().UserData().currentDeckId)) return *deck;
  return GetDeckById(kFirstDeckId).value_or(CustomDeck{.id = kFirstDeckId});
}

std::vector<CustomDeck> DeckManager::GetDecksByType(DECK_TYPE type) const {
  std::vector<CustomDeck> decks = UserDeckList();
  std::erase_if(decks, [type](const CustomDeck& deck) { return deck.type != type; });
  return decks;
}

std::optional<CustomDeck> DeckManager::GetDeckByBadgeId(int badgeID) const {
  // For decks of this type the source is the badge that opens them; the first match wins.
  for (const CustomDeck& deck : GetDecksByType(DECK_TYPE::FANS_RANK_UP)) {
    if (deck.source == badgeID) return deck;
  }
  return std::nullopt;
}

std::string DeckManager::GetDeckSprite(const CustomDeck& deck) const {
  // A shipped deck with id 3 gives "deck_3" when open and "deck_3_locked" when locked.
  if (ShipsWithApp(deck)) {
    return "deck_" + std::to_string(deck.id) + (deck.isLocked ? "_locked" : "");
  }
  return Get<AssetDownloader>().GetAssetFromResources(deck.isLocked ? deck.lockedAssetUrl
                                                                    : deck.assetUrl);
}

void DeckManager::HandleDeckUnlocked(int deckId) {
  UnlockNewCustomDeck(_currentUserDecks.Find(deckId));
}

void DeckManager::UnlockNewCustomDeck(CustomDeck* deck) {
  // The deck is null when the id is unknown; the list is still saved and the event goes out
  // without an id.
  if (deck) deck->Unlock();
  Save();
  _analytics.AddEventToStack(EVENT_TYPE::DECK_UNLOCK,
                             deck ? std::optional(std::to_string(deck->id)) : std::nullopt,
                             /*toSend=*/false);
}

void DeckManager::HandleCheckDeckUnlockOnLevelUp(int level, int /*progress*/) {
  for (const CustomDeck& deck : GetDecksByType(DECK_TYPE::LEVEL_UP)) {
    // A deck with source 4 opens on reaching level 5, which agrees with the test source <
    // currentLevel used at start-up. Only the exact level matches here, so a deck already open is
    // not reported again at each later level.
    if (deck.source + 1 == level) HandleDeckUnlocked(deck.id);
  }
}

void DeckManager::BackdoorUnlockAllDecks() {
  for (CustomDeck& deck : _currentUserDecks.DecksList)
    deck.Unlock();
  Save();
}

void DeckManager::LoadNewDataForFeature(const std::vector<int>& deckIds) {
  // The stored list has to go first, or Load() would bring back the old decks instead of the
  // settings' list.
  _UserDecksStorage.DeleteData();
  Load();
  _currentUserDecks.CheckForUnlockedDecks(Get<DataManager>().UserData());
  for (const int deckId : deckIds) {
    // Ids that the settings' list does not contain are skipped.
    if (CustomDeck* deck = _currentUserDecks.Find(deckId)) deck->Unlock();
  }
  Save();
}

}  // namespace mm
