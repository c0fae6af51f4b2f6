#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/custom_deck.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

class ClaimNewDeckFlow;
class DeckCard;
class PreviewDeckCard;
class ScrollView;

// The Decks tab: a grid of card backs under a large preview, from which one is picked. It also
// presents a newly unlocked deck when another screen asks it to.
class DecksScreenManager : public Node, public IMainScreen {
 public:
  Event<int, const std::string&> DeckSelected;  // The deck's id and the address of its art.
  Event<> AllDecksCollected;

  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }

  // Fills the grid again.
  void SetScreenData();
  // Back to the top of the grid and to the deck in use.
  void ResetScreen();
  // Presents the waiting new deck and returns true, or raises AllDecksCollected at once.
  bool CheckForNewDeck();
  int GetAdBannerHeight() const;

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  Task<> FillAfterFirstFrame();
  void SetAllCardsData();
  void AddSlot();
  void SetScrollerSize();
  void ResetScroller();
  void SetPreviewCardData(const CustomDeck& deck);
  void SetCurrentDeck(int deckId, const std::string& assetUrl);
  void SetNewDeck(int deckId);
  void NewDeckCollected();

  Ref<PreviewDeckCard> _previewDeckCard;
  Ref<ScrollView> _scrollView;
  std::vector<Ref<DeckCard>> _deckCards;
  std::optional<int> _newDeckId;
  Ref<ClaimNewDeckFlow> _claimNewDeckFlow;
  bool _isScreenOn = false;
  bool _isFilled = false;
};

}  // namespace mm
