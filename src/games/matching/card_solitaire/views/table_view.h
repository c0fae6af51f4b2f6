#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "games/matching/card_solitaire/rules/solitaire.h"

namespace mm::card_solitaire {

class CardView;

// The table on the screen: the board fitted above the row of the pile and the pot. It follows
// the rules by itself, and moves each card that changes its place the way that change looks: a
// bounce to the pile, a slide in the pot, a flight back on undo.
class TableView : public Node {
 public:
  // Canvas units to a unit of the board, before the board is scaled.
  static constexpr float kUnit = 100;

  explicit TableView(const Solitaire& game) : _game(game) {}

  void Align(const Rect& area);
  CardView& ViewOf(int id) const { return *_views.at(id); }
  bool HasView(int id) const { return _views.contains(id) && _views.at(id); }
  // Null for a card that is not shown yet: one made this frame.
  CardView* FindView(int id) const { return HasView(id) ? _views.at(id).Get() : nullptr; }

  // Where a card rests now, in global units.
  Vec2 GlobalPositionOf(int id) const;
  Vec2 PileGlobalPosition() const { return ToGlobal(_pileAt); }
  Vec2 PotGlobalPosition() const;
  // The board card that a tap at a global point lands on; covered cards take taps too.
  std::optional<int> CardAt(Vec2 point) const;
  // The pot's tap area.
  bool PotAt(Vec2 point) const;
  // The time a board card takes to reach the pile.
  float FlightSeconds(int id) const;

  // Holds the board cards where the level's own motion puts them (the shuffle).
  void SetBoardHeld(bool held) { _boardHeld = held; }
  // The shuffle's heap point of the table, in board units, and a board point on the screen.
  Vec2 LocalOfBoard(matching::Vec3 point) const;
  float BoardScale() const { return _boardScale; }
  // Where the streak bonus shows, and its pot cards appear before they slide in.
  Vec2 BonusGlobalPosition() const { return ToGlobal(BonusPoint()); }
  void AppearAtBonus(int id, Vec2 shift, float delay);

  // Draws the board, the pot and the pile top above a booster overlay, or back in play.
  void LiftAboveOverlay(bool lifted);

  // A card's bomb has gone off.
  Event<> BombExploded;

 private:
  struct Rest {
    card_solitaire::Place place = card_solitaire::Place::Gone;
    Vec2 at{0};
    float scale = 1;
    int order = 0;
    bool top = false;

    bool operator==(const Rest&) const = default;
  };

  void Build() override;
  void AfterUpdate() override;
  void PlaceTray(const Rect& area);
  void FitBoardToScreen(const Rect& area);
  Rest RestOf(int id) const;
  Vec2 PotSlot(int index) const;
  Vec2 BonusPoint() const;
  void Follow(int id, const Rest& rest);
  // The drawing orders of the cards, in table_view_orders.cpp: a card on its way to the pile or
  // lying on it, and a pot card in its slot.
  static constexpr int kPileTopOrder = 50;
  static int PotSlotOrder(int index);
  void SortOnArrival(CardView& view, const Rest& from, const Rest& to);
  bool UndoneIntoPot() const;
  void Move(CardView& view, const Rest& from, const Rest& to);
  // The pot moves up shortly after a draw and makes room with a staggered bump behind a card
  // put into it.
  void SlideInPot(CardView& view, const Rest& from, const Rest& to);
  int FirstShiftedSlot() const;
  void Settle(CardView& view, const Rest& rest);
  void BounceToPile(CardView& view, Vec2 from, float seconds);
  Node& GroupFor(const Rest& rest) const;

  const Solitaire& _game;
  std::map<int, Ref<CardView>> _views;
  std::map<int, Rest> _rests;
  int _firstShiftedSlot = -1;
  Ref<Node> _boardGroup, _potGroup, _pileGroup, _flyGroup, _clicker;
  Vec2 _boardOffset{0}, _pileAt{0}, _potAt{0};
  float _boardScale = 1;
  bool _boardHeld = false;
  bool _overlayLifted = false;
  bool _undoneIntoPot = false;
  bool _dealt = false;
};

}  // namespace mm::card_solitaire
