/*
 * Builds the play deck's scene nodes once, then repaints them on request: the stack of cards,
 * their glows, the count, the light beams and the offer that takes the stack's place. Build fills
 * the node references that the setters follow, so no setter may run before it. The view keeps no
 * count or theme of its own; callers pass these in on each call. SetStack, SetGlows and SetCount
 * each cover one part of the same deck, so a changed count has to go to all three.
 */
#include "cards/play_deck/play_deck_view.h"

#include <algorithm>

#include "cards/play_deck/card_art.h"
#include "cards/play_deck/home_cards_timer.h"
#include "cards/play_deck/home_infinity_manager.h"
#include "engine/draw/rasters_ahead.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

// The last counts before another digit is needed: 10 is the first to get the wide badge, 100 the
// first to be shown as "99+".
constexpr int DOUBLE_DIGITS_CARDS = 9;
constexpr int TRIPPLE_DIGITS_CARDS = 99;
constexpr float DOUBLE_DIGITS_CARDS_FONT_SIZE = 73;
constexpr float TRIPPLE_DIGITS_CARDS_FONT_SIZE = 55;

// From this count on, the edge image stays where it is.
constexpr int kThickestDeck = 25;
constexpr Vec2 kThickestMassPosition{-8, 66};
// The shift for each card short of the thickest deck.
constexpr Vec2 kMassStep{-1.1f, 1.6f};

constexpr Color kRedRays{0.4235f, 0, 0.0156f, 0.7843f};
constexpr Color kBlueRays{0, 0.4156863f, 0.7490196f, 0.7058824f};
constexpr float kSecondBeamAlpha = 0.3137255f;

// Indexed like the top cards and shared by card and glow, so that each glow keeps its card's
// angle. It needs one entry for each of kTopCards.
constexpr float kCardTurns[] = {0, 7, -5};
constexpr Vec2 kCountCorner{112, 150};
// On the card's upper right, so that the hand leaves its PLAY in sight.
constexpr Vec2 kHandSpot{96, 96};

const char* GlowSprite(bool isDailyTheme) {
  return isDailyTheme ? "cards/card_glow_daily" : "cards/card_glow";
}

}  // namespace

Vec2 PlayDeckView::GetDeckMassImagePosition(int count) {
  // A stored count may be anything; the stack only shows up to its thickest.
  const int missing = kThickestDeck - std::clamp(count, 0, kThickestDeck);
  // 25 cards give (-8, 66); 10 cards are 15 short and give (-24.5, 90); none give (-35.5, 106).
  return kThickestMassPosition + kMassStep * static_cast<float>(missing);
}

void PlayDeckView::Build() {
  _beams[0] = kit::Rays(*this, kBlueRays, {.width = 640});
  _beams[1] = kit::Rays(*this, kBlueRays, {.width = 780, .rotation = 12});
  for (const auto& beam : _beams)
    beam->SetAdditive(true);
  _pack = kit::Group(*this);
  BuildStack();
  BuildOffer();
  // Counted down so that card 0, the top one, is added last.
  for (int i = kTopCards - 1; i >= 0; --i) {
    _mixCards[i] = kit::Picture(*_pack, kDefaultCardBack, {.width = kCardSize.x, .alpha = 0});
  }
  homeCardsTimer = Placed(Add<HomeCardsTimer>(), {.at = kTimerPosition, .active = false});
  homeInfinityManager =
      Placed(Add<HomeInfinityManager>(kCountCorner, kTimerPosition), {.active = false});
  playButtonHandPosition = kit::Group(*this, {.at = kHandSpot});
  DefineClips();
  DefineEmptyClips();
  // The glows are created without a sprite and get their first one here.
  SetDailyTheme(false);
  packAnimator->Play("cardMix_idle");
}

void PlayDeckView::BuildStack() {
  playCardsContainer = kit::Group(*_pack);
  for (int i = 0; i < kTopCards; ++i) {
    _glows[i] = kit::Picture(*playCardsContainer, {}, {.rotation = kCardTurns[i], .alpha = 0.45f});
  }
  // The glows and the count stay outside this group, so the tint from SetGlows is not set on them.
  _stack = kit::Group(*playCardsContainer);
  // Offset so that the mass of an empty deck would lie exactly under the top card.
  auto& massHolder = kit::Group(*_stack, {.at = Vec2{0, -6} - GetDeckMassImagePosition(0)});
  // The holder sits at (35.5, -112): the empty position lands on (0, -6) in the stack, the
  // thickest on (27.5, -46).
  _mainDeck = kit::Picture(massHolder, "cards/deck_mass");
  for (int i = kTopCards - 1; i >= 0; --i) {
    _cards[i] =
        kit::Picture(*_stack, kDefaultCardBack, {.width = kCardSize.x, .rotation = kCardTurns[i]});
  }
  _playLabel = kit::Label(*_stack, "PLAY", kit::TitleText(70), {.at = {0, -88}});
  difficultyImage = kit::Picture(*_stack, {}, {.at = {0, 112}, .active = false});
  numOfCardsGlow = kit::Picture(*playCardsContainer, {}, {.at = kCountCorner, .scale = 0.9f});
  _count = kit::Label(*numOfCardsGlow, "", kit::TitleText(),
                      {.name = "CardCount", .at = {0, 4}, .scale = 0.74f});
  playButton = Placed(playCardsContainer->Add<Button>(),
                      {.name = "PlayDeck", .width = kCardSize.x, .height = kCardSize.y});
}

// Icon, amount and price stay blank until SetOffer fills them, so it has to run before this
// container is shown.
void PlayDeckView::BuildOffer() {
  emptyPlayCardsContainer = kit::Group(*_pack, {.active = false});
  auto& button = Placed(emptyPlayCardsContainer->Add<kit::Pressable>(),
                        {.name = "BuyPackButton", .width = kCardSize.x, .height = kCardSize.y});
  buyPackButton = button;
  kit::Picture(button.Face(), "cards/empty_slot");
  _offer = kit::Group(button.Face());
  kit::Glow(*_offer, kit::Pink.top.WithAlpha(0.7f), {.at = {0, 60}, .width = 260});
  _offerIcon = kit::Picture(*_offer, {}, {.at = {0, 66}, .width = 176, .height = 146});
  _offerAmount = kit::Label(*_offer, "", kit::GoldText(58), {.at = {0, -10}, .width = 210});
  auto& tag = kit::Slab(*_offer, kit::Gold, {.at = {0, -94}, .width = 222, .height = 92});
  auto& row = kit::RowOf(tag, 8, {.at = {0, 5}});
  _priceIcon = kit::Picture(row, {}, {.width = 56, .height = 56});
  _price = kit::Label(row, "", kit::TitleText(44));
}

void PlayDeckView::SetCount(int cards) {
  const bool overflows = cards > TRIPPLE_DIGITS_CARDS;
  _count->SetText(overflows ? "99+" : std::to_string(cards));
  _count->SetFontSize(overflows ? TRIPPLE_DIGITS_CARDS_FONT_SIZE : DOUBLE_DIGITS_CARDS_FONT_SIZE);
}

// Card 0 is never hidden here. With 2 cards, cards 0 and 1 show and the edge image is off; it
// appears from the fourth card, as the first three are drawn singly.
void PlayDeckView::SetStack(int count, bool isFull) {
  _mainDeck->SetPosition(GetDeckMassImagePosition(count));
  _mainDeck->SetActive(isFull || count > kTopCards);
  for (int i = 1; i < kTopCards; ++i)
    _cards[i]->SetActive(isFull || count > i);
}

void PlayDeckView::SetGlows(int cards, bool isEmpty) {
  for (int i = 0; i < kTopCards; ++i)
    _glows[i]->SetActive(isEmpty || cards > i);
  numOfCardsGlow->SetSprite(cards > DOUBLE_DIGITS_CARDS ? "cards/count_two_digits"
                                                        : "cards/count_one_digit");
  // White takes the tint off again once the deck has cards.
  _stack->SetTint(isEmpty ? kit::Violet.bottom : kWhite);
}

// A free pack ignores both numbers, and an ad ignores the cost. Only Cash prints a price; the
// other two read "FREE".
void PlayDeckView::SetOffer(Offer offer, int cards, int cost) {
  const bool isFreePack = offer == Offer::FreePack;
  _offerIcon->SetSprite(isFreePack ? "icons/infinity" : "cards/refill_pack");
  _offerAmount->SetText(isFreePack ? "Unlimited" : "+" + std::to_string(cards));
  _priceIcon->SetActive(!isFreePack);
  _priceIcon->SetSprite(offer == Offer::Ad ? "icons/video" : "icons/cash");
  _price->SetText(offer == Offer::Cash ? WithThousands(cost) : "FREE");
}

// The mixing cards change along with the stack, so that both show the same back.
void PlayDeckView::SetCardBack(const std::string& sprite) {
  for (int i = 0; i < kTopCards; ++i) {
    _cards[i]->SetSprite(sprite);
    _mixCards[i]->SetSprite(sprite);
  }
}

void PlayDeckView::SetDailyTheme(bool isOn) {
  const Color rays = isOn ? kRedRays : kBlueRays;
  _beams[0]->SetColor(rays);
  // Both beams share the hue; the second has its alpha replaced by a fainter one.
  _beams[1]->SetColor(rays.WithAlpha(kSecondBeamAlpha));
  for (const auto& glow : _glows)
    glow->SetSprite(GlowSprite(isOn));
}

void PlayDeckView::AskAheadForLook(const std::string& cardBack, bool isDailyTheme) {
  for (int i = 0; i < kTopCards; ++i) {
    if (!cardBack.empty()) RastersAhead::AskAs(*_cards[i], cardBack);
    // Takes the name from the same helper as SetDailyTheme, so the picture asked for is the one
    // that will be set.
    RastersAhead::AskAs(*_glows[i], GlowSprite(isDailyTheme));
  }
}

}  // namespace mm
