/*
 * Plays the reveal of a new game on a stage that stays switched off between unlocks. Show switches
 * the stage on and darkens it, SetGameTitle picks the plate, and one of the two Play methods
 * starts a clip for the banner and backdrop plus a separate sequence for each dealt card. Clip and
 * cards are held together by the shared flight delays alone. OnAnimationDone has to follow, since
 * it removes the cards and switches the stage off.
 */
#include "cards/next_game/new_game_unlock_bottom_container_manager.h"

#include "cards/play_deck/deck_orders.h"
#include "cards/play_deck/game_card_face.h"
#include "cards/play_deck/home_play_manager.h"
#include "core/settings/card_tier.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kOneCard = "NewGameOneCard";
constexpr const char* kFourCards = "NewGameFourCards";
// Seconds from the deal to the first card's flight. The same value goes into the clip and into
// Deal, so the banner goes as the card leaves.
constexpr float kOneCardFlightDelay = 3.5f;
constexpr float kFourCardsFlightDelay = 3.6f;
constexpr float kFlightInterval = 0.2f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kDealSeconds = 0.45f;
// Under the cards, whether one is dealt or four are fanned.
constexpr Vec2 kTitleSpot{0, -500};

}  // namespace

void NewGameUnlockBottomContainerManager::Build() {
  _stage = kit::Group(*this, {.active = false});
  _stage->SetSortOrder(DeckOrder::kNewGame);
  _backdrop = _stage->Add<ColorFill>(kit::kNightTop, kit::kNightBottom);
  _backdrop->SetTouchable(true);
  // Confetti falls behind the banner and the cards, so it never crosses the game's name.
  _confetti = kit::Group(*_stage);
  _banner = kit::Group(*_stage);
  kit::Rays(*_banner, kit::Gold.top.WithAlpha(0.35f), {.width = 1700});
  kit::Glow(*_banner, kit::Pink.top.WithAlpha(0.7f), {.width = 1200});
  kit::Sparkles(*_banner, {.width = 1000, .height = 1000});
  kit::Ribbon(*_banner, "New Game!", kit::Pink, {.at = {0, 560}});
  kit::Picture(*_banner, "social/title_glow", {.at = kTitleSpot, .width = 760});
  _title = kit::Picture(*_banner, "", {.at = kTitleSpot, .width = 700});
  _cards = kit::Group(*_stage);
  _animator = Make<Animator>();
  _animator->Define(kOneCard, Presentation(kOneCardFlightDelay));
  _animator->Define(kFourCards, Presentation(kFourCardsFlightDelay));
}

// The stage clears as the first card leaves for the deck.
Clip NewGameUnlockBottomContainerManager::Presentation(float firstFlight) {
  return Clip(firstFlight + kFlightSeconds)
      .Scale(*_banner, kit::PopKeys())
      .Alpha(*_banner, kit::FadeOutKeys(firstFlight - 0.2f, 0.3f))
      .Alpha(*_backdrop, kit::FadeOutKeys(firstFlight, 0.4f))
      .At(0.1f, [this] { kit::ConfettiBurst(*_confetti, GlobalPosition()); });
}

void NewGameUnlockBottomContainerManager::Show() {
  _stage->SetActive(true);
  // The stage shows at once, but the clip that pops the banner starts later, with the deal.
  // Without this the banner would stand there early, at whatever scale it last had.
  _banner->SetScale(0);
  _backdrop->SetSize(Display().CanvasSize());
  _backdrop->SetGlobalPosition({0, 0});
  _backdrop->SetAlpha(0);
  Animate(*_backdrop).FadeTo(1, 0.6f).SetDelay(1.6f);
}

void NewGameUnlockBottomContainerManager::SetGameTitle(const std::string& title) {
  _title->SetSprite(title);
}

void NewGameUnlockBottomContainerManager::PlayGameUnlockedOneCardAnimation(
    const std::string& gameIcon) {
  _animator->Play(kOneCard);
  Deal(kRegularTier, gameIcon, {.scale = 2.3f}, kOneCardFlightDelay);
}

void NewGameUnlockBottomContainerManager::PlayGameUnlockedFourCardsAnimation(
    const std::string& gameIcon) {
  _animator->Play(kFourCards);
  for (int tier = kRegularTier; tier <= kDiamondTier; ++tier) {
    const auto index = static_cast<float>(tier - kRegularTier);
    // Offset from the middle of the fan, from -1.5 to 1.5 for four tiers. The first card gets x
    // -322.5, y 50 - 58.5 = -8.5 and rotation 15; the second gets x -107.5, y 43.5 and rotation 5.
    // Flights start at 3.6, 3.8, 4.0 and 4.2 seconds.
    const float side = index - 1.5f;
    const Spot fanned{
        .at = {side * 215, 50 - side * side * 26}, .scale = 1.3f, .rotation = -side * 10};
    Deal(tier, gameIcon, fanned, kFourCardsFlightDelay + index * kFlightInterval);
  }
}

void NewGameUnlockBottomContainerManager::Deal(int tier, const std::string& gameIcon,
                                               const Spot& shown, float flightDelay) {
  auto& card = _cards->Add<GameCardFace>();
  card.Show(tier, gameIcon);
  card.SetScale(0.5f);
  const Vec2 deck = Find<HomePlayManager>()->GlobalPosition();
  // The completion callback holds a reference to the card, so the card must outlive its sequence.
  // The last of four lands 4.7 seconds after the deal, and the unlock calls OnAnimationDone 5.85
  // seconds after it.
  NewSequence()
      .Insert(0, Animate(card).ScaleTo(shown.scale, kDealSeconds).SetEase(Ease::OutBack))
      .Insert(0, Animate(card).MoveTo(shown.at, kDealSeconds))
      .Insert(0, Animate(card).RotateTo(shown.rotation, kDealSeconds))
      .Insert(flightDelay, Animate(card).MoveToGlobal(deck, kFlightSeconds).SetEase(Ease::InSine))
      .Insert(flightDelay, Animate(card).ScaleTo(1, kFlightSeconds))
      .Insert(flightDelay, Animate(card).RotateTo(0, kFlightSeconds))
      .OnComplete([&card] { card.SetActive(false); });
}

void NewGameUnlockBottomContainerManager::OnAnimationDone() {
  _animator->Stop();
  _cards->DestroyChildren();
  _stage->SetActive(false);
}

}  // namespace mm
