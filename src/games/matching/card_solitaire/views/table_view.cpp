#include "games/matching/card_solitaire/views/table_view.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "games/matching/card_solitaire/views/board_fit.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/common/topmost_pick.h"
#include "games/matching/common/undo_burst.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::card_solitaire {
namespace {

// Board and pot, as the rules lay them out.
constexpr float kFlightSecondsPerUnit = 0.028f;
constexpr float kPotFlightSeconds = 0.5f;
constexpr float kPotSlideSeconds = 0.27f;
// After a draw the rest of the pot waits, then moves up a place.
constexpr float kPotMoveUpDelay = 0.2f;
constexpr float kPotMoveUpSeconds = 0.2f;
// Behind a card put into the pot, each card waits its turn, nudges left, then takes its slot.
constexpr float kSlotDelay = 0.03f;
constexpr float kBumpStagger = 0.05f;
constexpr float kBumpNudge = 0.3f;
constexpr float kBumpSeconds = 0.14f;
constexpr float kBumpSettleSeconds = 0.13f;
constexpr float kReserveDistance = 3;
constexpr float kUndoSeconds = 0.5f;
constexpr float kUndoBurstAt = 0.4f;
constexpr float kHideUnderSeconds = 0.5f;
constexpr float kGoneSeconds = 0.25f;
// The effects of the table show above every card of the board.
constexpr int kEffectsOrder = 900;
// The bounce flight's bend: sideways and up the screen, in board units.
constexpr float kBendSideways = -2;
// The pile and the pot stand in a row under the board.
constexpr float kTrayGap = 40;
// The pile lies this far left of the pot's anchor, clear of the pot's fan up to 17 cards.
constexpr float kPileFromPot = -150;
constexpr Vec2 kClickerSize{560, 230};
// The middle of the pot's fan, in board units from the pot's anchor.
constexpr float kClickerMiddle = 2.4f;
// How far above the pot the streak bonus shows, in card heights.
constexpr float kBonusRise = 1.4f;
// The bonus cards wait in view before they slide into the pot.
constexpr float kBonusWait = 1.5f;

// Every point of the pot's fan in board units: it tightens as the pot grows from 5 to 13.
Vec2 FanSlot(int index, int size) {
  const int extra = std::clamp(size - 5, 0, 50);
  const float a = std::clamp(0.94f + 0.06f * static_cast<float>(extra), 0.f, 1.39f);
  const float b = 1.6f - a;
  return {b * static_cast<float>(2 - index) + a * kReserveDistance - 0.5f, 0};
}

}  // namespace

void TableView::Build() {
  _boardGroup = kit::Group(*this, {.name = "BoardParent"});
  _potGroup = kit::Group(*this, {.name = "ReserveParent"});
  _pileGroup = kit::Group(*this, {.name = "CardParent"});
  _flyGroup = kit::Group(*this);
  _flyGroup->SetSortOrder(game_order::Board(kEffectsOrder));
  _clicker = kit::Group(
      *this, {.name = "ReserveClicker", .width = kClickerSize.x, .height = kClickerSize.y});
}

void TableView::Align(const Rect& area) {
  PlaceTray(area);
  FitBoardToScreen(area);
  _rests.clear();
}

// The pile and the pot stand in a row under the board, centred across the screen as it is.
void TableView::PlaceTray(const Rect& area) {
  const Vec2 bottomMiddle = ToLocal({area.Center().x, area.min.y});
  const float trayY = bottomMiddle.y + CardView::kSize.y / 2 + kTrayGap / 2;
  const int potSize = static_cast<int>(_game.Pot().size());
  // Without a pot the pile stands alone in the middle.
  const float rowLeft = kPileFromPot;
  const float rowRight = potSize > 0 ? FanSlot(0, potSize).x * kUnit : kPileFromPot;
  const float potX = bottomMiddle.x - (rowLeft + rowRight) / 2;
  _potAt = {potX, trayY};
  _pileAt = {potX + kPileFromPot, trayY};
  _clicker->SetPosition({_potAt.x + kClickerMiddle * kUnit, trayY});
}

void TableView::FitBoardToScreen(const Rect& area) {
  std::vector<Vec2> cards;
  for (const Card& card : _game.Cards()) {
    if (card.place == Place::Board) cards.emplace_back(card.position.x, card.position.z);
  }
  const Vec2 top = ToLocal(area.max) / kUnit;
  const float screenMiddle = ToLocal(area.Center()).x / kUnit;
  const float potTop = (_potAt.y + CardView::kSize.y / 2) / kUnit;
  const matching::PlacedBoard fit = FitBoard(cards, CardView::kSize / kUnit,
                                             {.middleX = screenMiddle,
                                              .top = top.y,
                                              .bottom = potTop,
                                              .left = ToLocal(area.min).x / kUnit},
                                             {screenMiddle, (top.y + potTop) / 2});
  _boardScale = fit.scale;
  _boardOffset = fit.Place({0, 0}) * kUnit;
}

TableView::Rest TableView::RestOf(int id) const {
  const Card& card = _game.At(id);
  Rest rest{.place = card.place};
  switch (card.place) {
    case Place::Board:
      rest.at = LocalOfBoard(card.position);
      rest.scale = _boardScale;
      rest.order = card.sortOrder;
      break;
    case Place::Pot: {
      const auto& pot = _game.Pot();
      const int index = static_cast<int>(std::ranges::find(pot, id) - pot.begin());
      rest.at = PotSlot(index);
      rest.order = -index;
      break;
    }
    case Place::Pile:
      rest.at = _pileAt;
      rest.top = _game.PileTop() == id;
      break;
    case Place::Gone:
      break;
  }
  return rest;
}

Vec2 TableView::LocalOfBoard(matching::Vec3 point) const {
  return _boardOffset + Vec2(point.x, point.z) * kUnit * _boardScale;
}

Vec2 TableView::PotSlot(int index) const {
  return _potAt + FanSlot(index, static_cast<int>(_game.Pot().size())) * kUnit;
}

Vec2 TableView::BonusPoint() const { return {0, _pileAt.y + kBonusRise * CardView::kSize.y}; }

Vec2 TableView::PotGlobalPosition() const { return ToGlobal(_clicker->Position()); }

Vec2 TableView::GlobalPositionOf(int id) const { return ToGlobal(RestOf(id).at); }

std::optional<int> TableView::CardAt(Vec2 point) const {
  const Vec2 local = (ToLocal(point) - _boardOffset) / (kUnit * _boardScale);
  const std::optional<int> piece = matching::PickTopmost(_game.Covers(), local);
  if (!piece) return std::nullopt;
  return _game.CardOfPiece(*piece);
}

bool TableView::PotAt(Vec2 point) const {
  return Rect::Around(_clicker->Position(), kClickerSize).Contains(ToLocal(point));
}

float TableView::FlightSeconds(int id) const {
  const Vec2 from = RestOf(id).at;
  return glm::distance(from, _pileAt) / kUnit * kFlightSecondsPerUnit;
}

void TableView::AfterUpdate() {
  _firstShiftedSlot = FirstShiftedSlot();
  _undoneIntoPot = UndoneIntoPot();
  bool reorder = false;
  for (int id = 0; id < std::ssize(_game.Cards()); ++id) {
    const Rest rest = RestOf(id);
    const auto known = _rests.find(id);
    if (known != _rests.end() && known->second == rest) continue;
    reorder = true;
    Follow(id, rest);
    _rests[id] = rest;
  }
  _dealt = true;
  if (!reorder) return;
  for (Node* group : {_boardGroup.Get(), _potGroup.Get()}) {
    std::vector<CardView*> cards;
    for (Node* child : group->Children()) {
      if (auto* card = dynamic_cast<CardView*>(child)) cards.push_back(card);
    }
    std::ranges::stable_sort(cards, {},
                             [this](CardView* card) { return _rests[card->Id()].order; });
    for (int i = 0; i < std::ssize(cards); ++i) {
      cards[i]->SetIndexInParent(i);
    }
  }
}

void TableView::Follow(int id, const Rest& rest) {
  const auto found = _views.find(id);
  if (found == _views.end() || !found->second) {
    if (rest.place == Place::Gone) return;
    CardView& view = GroupFor(rest).Add<CardView>(_game, id);
    view.OrientShadow(rest.place == Place::Pot);
    SortOnArrival(view, {}, rest);
    view.SetPosition(rest.at);
    view.SetScale(rest.scale);
    // Cards made in play (the joker, bonus and play-on pot cards) pop in.
    if (_dealt) kit::PopIn(view);
    view.Bomb().BombActivation.Subscribe(*this, [this] { BombExploded.Raise(); });
    _views[id] = view;
    return;
  }
  found->second->OrientShadow(rest.place == Place::Pot);
  SortOnArrival(*found->second, _rests[id], rest);
  Move(*found->second, _rests[id], rest);
}

// The first pot slot whose card was moved back by cards put in front of it; -1 for none.
int TableView::FirstShiftedSlot() const {
  const std::vector<int>& pot = _game.Pot();
  for (int slot = 0; slot < std::ssize(pot); ++slot) {
    const auto known = _rests.find(pot[slot]);
    if (known == _rests.end() || known->second.place != Place::Pot) continue;
    if (-known->second.order < slot) return slot;
  }
  return -1;
}

void TableView::SlideInPot(CardView& view, const Rest& from, const Rest& to) {
  view.KillTweens();
  const int slot = -to.order;
  if (slot < -from.order) {
    Animate(view)
        .MoveTo(to.at, kPotMoveUpSeconds)
        .SetDelay(kPotMoveUpDelay)
        .SetEase(Ease::InOutQuint);
    return;
  }
  if (slot == -from.order || _firstShiftedSlot < 0) {
    Animate(view).MoveTo(to.at, kPotSlideSeconds).SetDelay(kSlotDelay);
    return;
  }
  const float wait = kSlotDelay + kBumpStagger * static_cast<float>(slot - _firstShiftedSlot);
  const Ref<CardView> card = view;
  Animate(view)
      .MoveBy({-kBumpNudge * kUnit, 0}, kBumpSeconds)
      .SetDelay(wait)
      .OnComplete([this, card, at = to.at] {
        if (card) Animate(*card).MoveTo(at, kBumpSettleSeconds);
      });
}

Node& TableView::GroupFor(const Rest& rest) const {
  switch (rest.place) {
    case Place::Board:
      return *_boardGroup;
    case Place::Pot:
      return *_potGroup;
    default:
      return *_pileGroup;
  }
}

void TableView::Move(CardView& view, const Rest& from, const Rest& to) {
  if (from.place == Place::Gone) return Settle(view, to);
  view.SetActive(true);
  if (to.place == Place::Gone) {
    Animate(view).ScaleTo(0, kGoneSeconds).SetEase(Ease::InBack).OnComplete([&view] {
      view.Destroy();
    });
    return;
  }
  if (to.place == Place::Pile && from.place == Place::Pile) {
    if (to.top) {
      view.BringToFront();
    } else {
      After(kHideUnderSeconds, [this, &view] {
        if (!_rests[view.Id()].top && _rests[view.Id()].place == Place::Pile) view.SetActive(false);
      });
    }
    return;
  }
  if (to.place == Place::Board && from.place == Place::Board) {
    // The shuffle moves held cards itself.
    if (!_boardHeld) Animate(view).MoveTo(to.at, kPotSlideSeconds).SetEase(Ease::InOutQuint);
    return;
  }
  if (to.place == Place::Pot && from.place == Place::Pot) return SlideInPot(view, from, to);
  view.SetParent(*_flyGroup);
  view.BringToFront();
  view.KillTweens();
  const Ref<CardView> card = view;
  const auto land = [this, card, to] {
    if (!card) return;
    card->SetParent(GroupFor(to));
    if (to.place == Place::Pile) card->BringToFront();
  };
  if (to.place == Place::Pile && from.place == Place::Board) {
    BounceToPile(view, from.at, glm::distance(from.at, to.at) / kUnit * kFlightSecondsPerUnit);
    Animate(view).ScaleTo(to.scale, FlightSeconds(view.Id())).OnComplete(land);
    return;
  }
  float seconds = kPotSlideSeconds;
  Ease ease = Ease::InOutQuint;
  if (to.place == Place::Pile) {
    seconds = kPotFlightSeconds;
    ease = Ease::OutQuad;
    view.ShowFaceNow();
    view.PlayAnimation("card_add");
  } else if (to.place == Place::Board && from.place == Place::Pile) {
    seconds = kUndoSeconds;
    ease = Ease::OutQuad;
    After(kUndoBurstAt, [this, card] {
      if (card) matching::ShowUndoBurst(*_flyGroup, card->Position());
    });
  }
  Animate(view).MoveTo(to.at, seconds).SetEase(ease).OnComplete(land);
  Animate(view).ScaleTo(to.scale, seconds);
}

// After a new layout every card goes straight to its place; on the pile only the top shows.
void TableView::Settle(CardView& view, const Rest& rest) {
  view.KillTweens();
  view.SetParent(GroupFor(rest));
  view.SetPosition(rest.at);
  view.SetScale(rest.scale);
  view.SetActive(rest.place != Place::Pile || rest.top);
  if (rest.top) view.BringToFront();
}

// The card rises in a bend toward the pile along its flight curve and lands with a squash.
void TableView::BounceToPile(CardView& view, Vec2 from, float seconds) {
  const Vec2 to = _pileAt;
  const float distance = glm::distance(from, to);
  const Vec2 control = (from + to) / 2.f + Vec2(kBendSideways * kUnit, distance);
  const Ref<CardView> card = view;
  Animate(view)
      .Value(0, 1, std::max(seconds, 0.05f),
             [card, from, to, control](float u) {
               if (!card) return;
               const float eased = Eased(Ease::OutQuad, u);
               const Vec2 a = glm::mix(from, control, u);
               const Vec2 b = glm::mix(control, to, u);
               card->SetPosition(glm::mix(a, b, eased));
             })
      .SetEase(Ease::Linear)
      .OnComplete([card] {
        if (card) card->PlayAnimation("card_drop");
      });
}

void TableView::AppearAtBonus(int id, Vec2 shift, float delay) {
  CardView* view = FindView(id);
  if (!view) return;
  view->KillTweens();
  view->SetParent(*_flyGroup);
  view->BringToFront();
  view->SetPosition(BonusPoint() + shift);
  view->SetScale(1);
  // In view over the table until it takes its place in the pot.
  view->setSortOrder(kPileTopOrder, CardLayer::Default, true);
  const Ref<CardView> card = *view;
  Animate(*view)
      .MoveTo(_rests[id].at, kPotSlideSeconds)
      .SetDelay(kBonusWait + delay)
      .SetEase(Ease::InOutQuint)
      .OnComplete([this, card] {
        if (!card || _rests[card->Id()].place != Place::Pot) return;
        card->SetParent(*_potGroup);
        card->setSortOrder(PotSlotOrder(-_rests[card->Id()].order), CardLayer::Default);
      });
}

}  // namespace mm::card_solitaire
