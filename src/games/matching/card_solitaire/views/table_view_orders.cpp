#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"

namespace mm::card_solitaire {
namespace {

// The card under the pile top, and the lifts of a card back from undo, of the joker, and of every
// card while a booster overlay is open.
constexpr int kUnderPileTopOrder = 45;
constexpr int kUndoLift = 400;
constexpr int kJokerLift = 290;
constexpr int kOverlayLift = 262;
constexpr int kFirstPotOrder = 12;

}  // namespace

// The first pot card is drawn over the second, and so on.
int TableView::PotSlotOrder(int index) { return kFirstPotOrder - index; }

// A card takes its drawing order as soon as it heads for its new place.
void TableView::SortOnArrival(CardView& view, const Rest& from, const Rest& to) {
  switch (to.place) {
    case Place::Board:
      if (from.place == Place::Pile) {
        view.restoreStartSortOrder();
        view.setAdditiveSort(kUndoLift, CardLayer::Front);
        return;
      }
      view.setSortOrder(to.order, CardLayer::Default);
      if (_overlayLifted) view.setAdditiveSort(kOverlayLift, CardLayer::Front);
      return;
    case Place::Pot:
      // Undo puts a card back at the head of the pot and leaves every order as it was.
      if (from.place == Place::Pile || (from.place == Place::Pot && _undoneIntoPot)) return;
      view.setSortOrder(PotSlotOrder(-to.order), CardLayer::Default);
      return;
    case Place::Pile:
      if (!to.top) return view.setSortOrder(kUnderPileTopOrder, CardLayer::Default, true);
      if (from.place == Place::Pile) return;
      if (view.Model().joker) {
        // It rests at the pile top's order, so that it stays over the card under it when the
        // booster's overlay closes before that card hides.
        view.setSortOrder(kPileTopOrder, CardLayer::Default);
        // The booster lays it down in view of its overlay; a new layout finds it at rest.
        if (_overlayLifted) view.setAdditiveSort(kJokerLift, CardLayer::Front);
        return;
      }
      view.setSortOrder(kPileTopOrder, CardLayer::Default, true);
      return;
    case Place::Gone:
      return;
  }
}

void TableView::LiftAboveOverlay(bool lifted) {
  if (_overlayLifted == lifted) return;
  _overlayLifted = lifted;
  std::vector<int> cards = _game.Board();
  cards.insert(cards.end(), _game.Pot().begin(), _game.Pot().end());
  if (_game.PileTop()) cards.push_back(*_game.PileTop());
  for (const int id : cards) {
    if (CardView* view = FindView(id)) {
      view->setAdditiveSort(lifted ? kOverlayLift : 0,
                            lifted ? CardLayer::Front : CardLayer::Default);
    }
  }
}

bool TableView::UndoneIntoPot() const {
  for (const int id : _game.Pot()) {
    const auto known = _rests.find(id);
    if (known != _rests.end() && known->second.place == Place::Pile) return true;
  }
  return false;
}

}  // namespace mm::card_solitaire
