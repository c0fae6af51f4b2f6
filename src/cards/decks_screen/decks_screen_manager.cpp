/*
 * Fills a pool of grid slots from the deck manager and keeps the preview and the slot highlights
 * on the same deck. A tap on a slot changes the preview alone; the preview's event runs
 * SetCurrentDeck, which stores the choice, shows it and then raises DeckSelected. Separately, an
 * unlock leaves an id in _newDeckId, which waits until CheckForNewDeck starts a claim flow for it.
 */
#include "cards/decks_screen/decks_screen_manager.h"

#include "cards/decks/deck_manager.h"
#include "cards/decks_screen/claim_new_deck_flow.h"
#include "cards/decks_screen/deck_card.h"
#include "cards/decks_screen/preview_deck_card.h"
#include "cards/play_deck/card_art.h"
#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/layout/safe_area.h"
#include "home/layout/tablet_adapters.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/tab_header_view.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kColumns = 3;
// How far the shelf reaches under the tab bar, which hides its lower corners.
constexpr float kShelfTuck = 60;
constexpr int kAdBannerHeight = 50;

}  // namespace

void DecksScreenManager::Build() {
  Stretch();
  kit::NightBackdrop(*this);
  // On a tablet the decks keep a phone's proportions, in the middle of the screen.
  auto& phoneStrip = Add<TabletAdapter>();
  _previewDeckCard =
      Placed(phoneStrip.Add<PreviewDeckCard>(),
             {.anchor = Anchor::Top, .at = {0, -TabHeaderView::kHeight}, .pivot = Anchor::Top});
  auto& shelf = kit::Panel(phoneStrip, kit::Surface::Dark, {.width = 1020});
  shelf.StretchHeight(TabHeaderView::kHeight + PreviewDeckCard::kHeight,
                      BottomBarManager::kHeight - kShelfTuck);
  _scrollView = shelf.Add<ScrollView>();
  _scrollView->SetContent<GridLayout>(
      kColumns, kCardSize,
      LayoutOptions{.spacing = 66, .padding = {69, 56, 69, 130}, .align = Align::Start});
  Add<TabHeaderView>("Decks");
}

void DecksScreenManager::OnCreate() {
  _previewDeckCard->DeckSelectedClicked.Subscribe(*this, &DecksScreenManager::SetCurrentDeck);
  Get<DataManager>().OnNewDeckUnlocked.Subscribe(*this, &DecksScreenManager::SetNewDeck);
  // Not awaited, so OnCreate returns while the fill waits for its frame.
  FillAfterFirstFrame();
}

// The tab is made with the home, whose first frame is the launch's longest, while its page shows
// only once the player pages to it; so its grid is filled in the frame after, unless something
// fills it first.
Task<> DecksScreenManager::FillAfterFirstFrame() {
  co_await WaitFrames();
  if (!_isFilled) SetScreenData();
}

void DecksScreenManager::ToggleScreenVisibilityState(bool isOn) {
  _isScreenOn = isOn;
  if (!isOn) ResetScroller();
}

void DecksScreenManager::ResetScreen() {
  ResetScroller();
  SetScreenData();
}

void DecksScreenManager::ResetScroller() { _scrollView->SetOffset(0); }

void DecksScreenManager::SetScreenData() {
  _isFilled = true;
  SetAllCardsData();
  SetScrollerSize();
}

void DecksScreenManager::SetScrollerSize() {
  // The bottom inset is 60 without a banner and 10 with one. It is worked out only when the screen
  // is filled, so a banner that comes or goes counts from the next SetScreenData.
  _scrollView->Stretch({.top = 8, .bottom = kShelfTuck - static_cast<float>(GetAdBannerHeight())});
}

int DecksScreenManager::GetAdBannerHeight() const {
  return SafeAreaChecker::IsBannerActive() ? kAdBannerHeight : 0;
}

// Slots are added but never removed: going from 12 decks to 10 hides the last two, and 12 later
// shows them again. The preview ends on the deck in use, whatever was previewed before.
void DecksScreenManager::SetAllCardsData() {
  IDeckManager& decks = *Get<DataManager>().deckManagerInstance;
  const std::vector<CustomDeck> cards = decks.CustomDecks();
  while (_deckCards.size() < cards.size())
    AddSlot();
  for (size_t i = 0; i < _deckCards.size(); ++i) {
    _deckCards[i]->SetActive(i < cards.size());
    if (i < cards.size()) _deckCards[i]->SetCardData(cards[i]);
  }
  SetPreviewCardData(decks.GetCurrentDeck());
}

void DecksScreenManager::AddSlot() {
  auto& slot = _scrollView->Content().Add<DeckCard>();
  slot.OnClick([this, &slot] {
    // The slot's deck is read at the tap, so a slot filled again offers its new deck. A tap on the
    // deck already previewed is ignored, which keeps its animation and game picture from starting
    // over.
    if (slot.ThisDeck().id != _previewDeckCard->ThisDeck().id) SetPreviewCardData(slot.ThisDeck());
  });
  _deckCards.push_back(slot);
}

void DecksScreenManager::SetPreviewCardData(const CustomDeck& deck) {
  _previewDeckCard->SetCardData(deck);
  // Unchanged slots are called as well, because ToggleHighlight also refreshes the check mark.
  for (const auto& slot : _deckCards)
    slot->ToggleHighlight(slot->ThisDeck().id == deck.id);
}

void DecksScreenManager::SetCurrentDeck(int deckId, const std::string& assetUrl) {
  auto& hub = Get<DataManager>();
  hub.SetCurrentDeck(deckId);
  SetPreviewCardData(hub.deckManagerInstance->GetCurrentDeck());
  DeckSelected.Raise(deckId, assetUrl);
}

// Holds one id at a time: a later unlock replaces it, and an unknown id clears it.
void DecksScreenManager::SetNewDeck(int deckId) {
  const bool exists = Get<DataManager>().deckManagerInstance->GetDeckById(deckId).has_value();
  _newDeckId = exists ? std::optional(deckId) : std::nullopt;
}

bool DecksScreenManager::CheckForNewDeck() {
  // A running flow counts as presented, so a repeated call neither starts a second one nor raises
  // the event.
  if (_claimNewDeckFlow.IsAlive()) return true;
  if (!_newDeckId) {
    AllDecksCollected.Raise();
    return false;
  }
  _claimNewDeckFlow = Make<ClaimNewDeckFlow>(*_newDeckId);
  _claimNewDeckFlow->NewDeckClaimed.Subscribe(*this, &DecksScreenManager::NewDeckCollected);
  return true;
}

void DecksScreenManager::NewDeckCollected() {
  // Cleared first, or CheckForNewDeck could present the same deck again.
  _newDeckId.reset();
  SetScreenData();
  CheckForNewDeck();
}

}  // namespace mm
