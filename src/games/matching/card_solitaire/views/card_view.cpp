/*
 * Builds one card out of stacked parts and keeps them in step with the rules. Every frame
 * AfterUpdate compares what is shown with Model() and changes only what differs, so a change in
 * the rules needs no call here to appear. Clips and the idle pulse run on _body, which leaves the
 * card's own position and scale to the table. SortParts spreads one base order over the parts and
 * keeps the icons' key for those made later.
 */
#include "games/matching/card_solitaire/views/card_view.h"

#include <fmt/format.h>

#include <array>

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/features/curtain_feature.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::card_solitaire {
namespace {

// Each face set's middle tone, which also tints its card's edge.
constexpr std::array<Color, kFaceSetCount> kFaceColors{
    Color::Hex(0x2A86F0), Color::Hex(0xFF8A1F), Color::Hex(0xFF6FB8), Color::Hex(0x7B3FE0),
    Color::Hex(0xF5C400), Color::Hex(0x14B8A6), Color::Hex(0x8A5A34), Color::Hex(0x1E3A8A),
    Color::Hex(0x1F7A3A), Color::Hex(0xD93A1E), Color::Hex(0xB8C4D6), Color::Hex(0x7ED63A),
    Color::Hex(0x2FB36B), Color::Hex(0x8E9A2B), Color::Hex(0xB6F08A), Color::Hex(0xB89CFF),
    Color::Hex(0x8CD8FF), Color::Hex(0xFF5A36), Color::Hex(0xFFB5DA), Color::Hex(0xD81E3C),
    Color::Hex(0x3EE0D0), Color::Hex(0xC23CC8)};
// Indexed by SpecialTile's value, which puts the increase first, whereas PlaySpecialTileSFX takes
// 0 for a decrease; the two indices can't be swapped.
constexpr std::array<const char*, 3> kSpecialIcons{"card_solitaire/special_increase",
                                                   "card_solitaire/special_decrease",
                                                   "card_solitaire/special_random"};
constexpr std::array<const char*, 2> kBadges{"card_solitaire/streak_badge_1",
                                             "card_solitaire/streak_badge_2"};
constexpr float kEdgeDrop = 9;
constexpr float kNumberSize = 104;
constexpr Vec2 kSpecialAt{42, 66};
constexpr float kSpecialSide = 58;
constexpr Vec2 kBombAt{36, -58};
constexpr float kBombScale = 0.55f;
// The shadow falls down and left in the pot's fan, straight down elsewhere.
constexpr Vec2 kPotShadowOffset{-5, -5};
constexpr Vec2 kShadowOffset{0, -4.4f};
constexpr float kEdgeShade = 0.55f;
// Each part's drawing order from the card's base order.
constexpr int kShadowBelow = 1;
constexpr int kEdgeBelow = 1;
constexpr int kOverlaysAbove = 3;
// Lifted by an offset, the curtain comes a place nearer the face.
constexpr int kLiftedCurtainAbove = 2;
constexpr int kIconsAbove = 10;
constexpr int kIconsAboveInFront = 1;

int KeyOf(int order, CardLayer layer) {
  return layer == CardLayer::Front ? game_order::Front(order) : game_order::Board(order);
}

int IconsAbove(CardLayer layer) {
  return layer == CardLayer::Default ? kIconsAbove : kIconsAboveInFront;
}

Color Shade(Color color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

// A colour outside the table gives white here, whereas FaceSprite falls back to set 0.
Color FaceColor(int color) {
  return color >= 0 && color < kFaceSetCount ? kFaceColors[color] : kWhite;
}

Sprite FaceSprite(int color) {
  const int set = color >= 0 && color < kFaceSetCount ? color : 0;
  return fmt::format("card_solitaire/face_{}", kColorNames[set]);
}

void CardView::Build() {
  SetSize(kSize);
  _shadow = kit::Picture(*this, "card_solitaire/card_shadow",
                         {.at = kShadowOffset, .width = kSize.x, .height = kSize.y});
  _body = kit::Group(*this, {.width = kSize.x, .height = kSize.y});
  _edge = kit::Picture(*_body, "card_solitaire/card_edge",
                       {.at = {0, -kEdgeDrop}, .width = kSize.x, .height = kSize.y});
  _front = kit::Group(*_body, {.width = kSize.x, .height = kSize.y});
  _face = kit::Picture(*_front, FaceSprite(0), {.width = kSize.x, .height = kSize.y});
  _number = kit::Label(*_front, "", kit::TitleText(kNumberSize));
  _curtain = _front->Add<CurtainFeature>();
  _curtain->SetSize(kSize);
  _bomb = _front->Add<BombFeature>();
  _bomb->SetPosition(kBombAt);
  _bomb->SetScale(kBombScale);
  _back = kit::Picture(*_body, "card_solitaire/card_back",
                       {.width = kSize.x, .height = kSize.y, .active = false});
  _animator = Make<Animator>();
  DefineClips();
  // Run once at the end, when all the parts it touches exist, so the card's first picture already
  // has the right side and face.
  AfterUpdate();
}

// Few cards are jokers, carry a special tile or earn a badge, so those parts are made when first
// shown, each in its place among the card's parts.
Image& CardView::Joker() {
  if (!_joker) {
    _joker = kit::Picture(*_front, "card_solitaire/joker", {.width = kSize.x, .height = kSize.y});
    // Directly above the number, and so below a special tile made earlier, which moves up a place.
    _joker->SetIndexInParent(_number->IndexInParent() + 1);
  }
  return *_joker;
}

Image& CardView::Special() {
  if (!_special) {
    const Node& before = _joker ? static_cast<Node&>(*_joker) : *_number;
    _special = kit::Picture(*_front, "",
                            {.at = kSpecialAt, .width = kSpecialSide, .height = kSpecialSide});
    _special->SetIndexInParent(before.IndexInParent() + 1);
    if (_iconsKey) _special->SetSortOrder(*_iconsKey);
  }
  return *_special;
}

Image& CardView::Badge() {
  if (!_badge) {
    _badge = kit::Picture(
        *_body, "",
        {.at = {-kSpecialAt.x, kSpecialAt.y}, .width = kSpecialSide, .height = kSpecialSide});
    // A child of _body rather than _front, so the badge doesn't vanish with the front when the
    // card is turned down.
    _badge->SetIndexInParent(_back->IndexInParent() + 1);
    if (_iconsKey) _badge->SetSortOrder(*_iconsKey);
  }
  return *_badge;
}

void CardView::AfterUpdate() {
  _clock += Time().delta;
  if (_clock >= _faceHeldUntil) ShowFace();
  if (_shownUp != Model().faceUp) ShowSide(Model().faceUp);
  FollowCurtain();
  FollowBomb();
}

// The first call sets the side without a flip. Later ones play card_flip and swap the sides after
// 0.1 of its 0.2 seconds, when the clip has the card at 0.02 of its width.
void CardView::ShowSide(bool faceUp) {
  const bool first = !_shownUp;
  _shownUp = faceUp;
  if (first) {
    _front->SetActive(faceUp);
    _back->SetActive(!faceUp);
    return;
  }
  PlayAnimation("card_flip");
  After(kFlipSeconds / 2, [this, faceUp] {
    _front->SetActive(faceUp);
    _back->SetActive(!faceUp);
  });
}

void CardView::ShowFace() {
  if (_shownFace == Model().face && _shownSpecial == Model().special) return;
  _shownFace = Model().face;
  _shownSpecial = Model().special;
  if (Model().joker || _joker) Joker().SetActive(Model().joker);
  _face->SetActive(!Model().joker);
  _number->SetActive(!Model().joker);
  _face->SetSprite(FaceSprite(Model().face.color));
  _edge->SetColor(Shade(FaceColor(Model().face.color), kEdgeShade));
  _number->SetText(Model().joker ? "" : std::to_string(Model().face.number));
  const int special = static_cast<int>(Model().special);
  if (special >= 0) {
    Special().SetSprite(kSpecialIcons[special]);
    Special().SetActive(true);
  } else if (_special) {
    _special->SetActive(false);
  }
}

// Ends a hold set by DelayFace and doesn't wait for the next AfterUpdate.
void CardView::ShowFaceNow() {
  _faceHeldUntil = 0;
  ShowFace();
}

void CardView::OrientShadow(bool inPot) {
  _shadow->SetPosition(inPot ? kPotShadowOffset : kShadowOffset);
}

// Has to be called before the first AfterUpdate that follows the change in the rules, or the new
// face is already up. At clock 12 with 0.4 seconds the old face stays until 12.4, while the clip
// starts at once.
void CardView::DelayFace(float seconds, const std::string& state) {
  _faceHeldUntil = _clock + seconds;
  PlayAnimation(state);
}

// A change between two curtain states goes through toggleCurtain; one to or from kNoCurtain sets
// the state outright.
void CardView::FollowCurtain() {
  if (_curtain->getCurtainState() == Model().curtain) return;
  const bool toggles = _curtain->getCurtainState() != kNoCurtain && Model().curtain != kNoCurtain;
  if (toggles) {
    _curtain->toggleCurtain();
  } else {
    _curtain->setCurtainState(Model().curtain);
  }
}

// A count below zero diffuses a bomb that still shows. Zero is a plain countdown instead: with 1
// shown and 0 wanted the amount is decreased by 1. A rise from 3 to 5 increases it by 2.
void CardView::FollowBomb() {
  const int shown = _bomb->getBombAmount();
  const int wanted = Model().bomb;
  if (shown == wanted || (wanted == 0 && shown <= 0)) return;
  if (wanted <= 0 && wanted != 0) {
    if (shown > 0) _bomb->diffuseBomb(false, true);
  } else if (shown <= 0) {
    _bomb->setBombAmount(wanted, true);
  } else if (wanted < shown) {
    _bomb->decreaseBombAmount(shown - wanted);
  } else {
    _bomb->increaseBombAmount(wanted - shown);
  }
}

// The badge indexes kBadges without a check, so it has to be 0 or 1.
void CardView::ShowBadge(int badge) {
  Badge().SetSprite(kBadges[badge]);
  Badge().SetActive(true);
}

// With order 20 on the default layer the face gets 20, shadow and edge 19, curtain and bomb 23 and
// the icons 30; on the front layer the icons get 21.
void CardView::setSortOrder(int order, CardLayer layer, bool temporary) {
  if (!temporary) _startSortOrder = order;
  SortParts(order, order - kEdgeBelow, order + IconsAbove(layer), order + kOverlaysAbove,
            order + kOverlaysAbove, layer);
}

void CardView::restoreStartSortOrder() { setSortOrder(_startSortOrder, CardLayer::Default, true); }

// Counts from the resting order, so repeated calls don't add up. At rest 20 with offset 100 the
// face goes to 120, the curtain to 122 and the bomb to 123, while the edge keeps the order it last
// had.
void CardView::setAdditiveSort(int offset, CardLayer layer) {
  const int face = _startSortOrder + offset;
  SortParts(face, _edgeOrder, face + IconsAbove(layer), face + kLiftedCurtainAbove,
            face + kOverlaysAbove, layer);
}

void CardView::SortParts(int face, int edge, int icons, int curtain, int bomb, CardLayer layer) {
  _edgeOrder = edge;
  _front->SetSortOrder(KeyOf(face, layer));
  _back->SetSortOrder(KeyOf(face, layer));
  _shadow->SetSortOrder(KeyOf(face - kShadowBelow, layer));
  _edge->SetSortOrder(KeyOf(edge, CardLayer::Default));
  _iconsKey = KeyOf(icons, layer);
  if (_special) _special->SetSortOrder(*_iconsKey);
  if (_badge) _badge->SetSortOrder(*_iconsKey);
  _curtain->setOverlaySorting(KeyOf(curtain, layer));
  _bomb->setOverlaySorting(KeyOf(bomb, layer));
}

void CardView::PlayAnimation(const std::string& state) { _animator->Play(state); }

void CardView::PulseIdle(float seconds) {
  // Ends an earlier pulse first, so the new one starts from scale 1. For 2 seconds it plays four
  // legs of 1 second, down to about 0.91 and back twice, and so ends at 1 again.
  CancelIdle();
  Animate(*_body)
      .ScaleTo(1 / 1.1f, seconds / 2)
      .SetEase(Ease::InOutSine)
      .SetLoops(4, Looping::BackAndForth);
}

void CardView::CancelIdle() {
  _body->KillTweens();
  _body->SetScale(1);
}

}  // namespace mm::card_solitaire
