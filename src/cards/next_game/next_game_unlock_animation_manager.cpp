/*
 * Animates the mystery card on the slider button, either with short pulses or with the whole
 * unlock. An unlock runs as one chain of waits: the card shakes and flies to the stage, a sound
 * plays, the stage deals its cards, and the deck is told to take them in. Pulses and unlocks share
 * one Animator, so _pulse and _isUnlocking keep them from replacing each other's clips. The waits
 * are tuned to clips and tweens that run alongside them, so a change to one needs a check of the
 * others.
 */
#include "cards/next_game/next_game_unlock_animation_manager.h"

#include "cards/next_game/new_game_unlock_bottom_container_manager.h"
#include "cards/play_deck/deck_orders.h"
#include "cards/play_deck/home_play_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kRest = "Rest";
constexpr const char* kProgressPulse = "NewGameSliderController_Collect_Short_fast";
constexpr const char* kOpenPulse = "NewGameUnlocked_slider";
constexpr float kProgressPulseSeconds = 2.5f;
constexpr float kOpenPulseSeconds = 2.2f;

constexpr Vec2 kCardPosition{0.6f, 16};
constexpr float kCardTilt = -8;
constexpr float kBeforeCardSeconds = 1.15f;
// Counted after kBeforeCardSeconds: the flight starts 1.15 + 1.12 = 2.27 seconds into the unlock
// clip and lands at 2.92. The face has faded out by 2.9, so its jump back to the slider is not
// seen.
constexpr float kCardFlightDelay = 1.12f;
constexpr float kCardFlightSeconds = 0.65f;
constexpr float kShuffleSeconds = 1.6f;
constexpr float kEndSeconds = 0.25f;

// Each wait starts where the one before it ended. After the 1.15 seconds in FlyCardOut, both
// variants deal at 2.85 seconds (0.7 + 1 or 0.4 + 1.3), and the sound comes at 1.85 or 1.55.
struct UnlockTiming {
  const char* state;
  float beforeSound, beforeCards, beforeShuffle;
};
constexpr UnlockTiming kOneCard{"NewGameUnlocked_One", 0.7f, 1, 3.9f};
constexpr UnlockTiming kFourCards{"NewGameUnlocked_Four", 0.4f, 1.3f, 4};

}  // namespace

void NextGameUnlockAnimationManager::Build() {
  _disc = kit::Disc(*this, kit::Blue, {.width = 140});
  _card = kit::Group(*this, {.at = kCardPosition});
  _cardFace = kit::Picture(*_card, "cards/mystery_card", {.width = 92, .rotation = kCardTilt});
  DefineClips();
}

void NextGameUnlockAnimationManager::DefineClips() {
  // The base of every clip keys all the properties that some clip changes. Without the alpha key,
  // for instance, the face would stay invisible after an unlock.
  const auto rest = [this](float length) {
    return Clip(length)
        .Scale(*_disc, {{0, 1}})
        .Scale(*_cardFace, {{0, 1}})
        .Alpha(*_cardFace, {{0, 1}})
        .Rotation(*_cardFace, {{0, kCardTilt}});
  };
  // Starts and ends at the resting tilt, so the change to and from rest shows no jump.
  const Clip::Keys<float> wiggle{
      {0.3f, kCardTilt}, {0.5f, 12}, {0.7f, -16}, {0.9f, 8}, {1.1f, kCardTilt}};
  _animator = Make<Animator>();
  _animator->Define(kRest, rest(0.1f));
  _animator->Define(kOpenPulse, rest(kOpenPulseSeconds).Rotation(*_cardFace, wiggle));
  _animator->Define(kProgressPulse, rest(kProgressPulseSeconds)
                                        .Scale(*_disc, kit::PulseKeys(0.3f, 0.5f))
                                        .Scale(*_cardFace, kit::PulseKeys(0.3f, 0.6f, 0.3f)));
  const Clip unlock = rest(3)
                          .Scale(*_disc, kit::PulseKeys(0.2f, 0.5f, 0.25f))
                          .Rotation(*_cardFace, kit::ShakeKeys(0.3f, 1.9f, 18))
                          .Scale(*_cardFace, {{0.2f, 1}, {2.25f, 1.6f}, {2.9f, 4}})
                          .Alpha(*_cardFace, kit::FadeOutKeys(2.82f, 0.08f));
  _animator->Define(kOneCard.state, unlock);
  _animator->Define(kFourCards.state, unlock);
}

void NextGameUnlockAnimationManager::OpenSliderAnimation(bool isProgression) {
  // A pulse started now would take the Animator from the running clip, and its return to rest
  // would cut an unlock short.
  if (_pulse.IsRunning() || _isUnlocking) return;
  _pulse = isProgression ? Pulse(kProgressPulse, kProgressPulseSeconds)
                         : Pulse(kOpenPulse, kOpenPulseSeconds);
}

// The state is taken by value because the coroutine outlives the temporary string made from the
// constant.
Task<> NextGameUnlockAnimationManager::Pulse(std::string state, float seconds) {
  _animator->Play(state);
  co_await WaitSeconds(seconds);
  _animator->Play(kRest);
}

void NextGameUnlockAnimationManager::StopOpenAnimation() {
  // The slider calls this whenever it closes, even during an unlock. Playing rest without a
  // running pulse would then break off the unlock clip.
  if (!_pulse.IsRunning()) return;
  _pulse.Stop();
  _animator->Play(kRest);
}

Task<> NextGameUnlockAnimationManager::NewGameUnlockedOneCard(std::string gameIcon) {
  co_await FlyCardOut(kOneCard.state);
  co_await WaitSeconds(kOneCard.beforeSound);
  Get<SFXManager>().PlayOnNewGameOneCard();
  co_await WaitSeconds(kOneCard.beforeCards);
  CardStage().PlayGameUnlockedOneCardAnimation(gameIcon);
  co_await WaitSeconds(kOneCard.beforeShuffle);
  co_await ShuffleIntoDeck();
}

Task<> NextGameUnlockAnimationManager::NewGameUnlockedFourCards(std::string gameIcon) {
  co_await FlyCardOut(kFourCards.state);
  co_await WaitSeconds(kFourCards.beforeSound);
  Get<SFXManager>().PlayOnNewGameFourCard();
  co_await WaitSeconds(kFourCards.beforeCards);
  CardStage().PlayGameUnlockedFourCardsAnimation(gameIcon);
  co_await WaitSeconds(kFourCards.beforeShuffle);
  co_await ShuffleIntoDeck();
}

NewGameUnlockBottomContainerManager& NextGameUnlockAnimationManager::CardStage() const {
  return *Find<HomeManager>()->newGameUnlockContainerManager;
}

// Ends as the flight is set off, not as it lands.
Task<> NextGameUnlockAnimationManager::FlyCardOut(std::string state) {
  // Comes before the unlock clip, or the end of a running pulse would later put the card back to
  // rest in the middle of it.
  StopOpenAnimation();
  _isUnlocking = true;
  // One order above the stage, so the card is drawn over the darkened backdrop on its way.
  // ShuffleIntoDeck takes the order off again.
  _card->SetSortOrder(DeckOrder::kNewGameCard);
  _animator->Play(state);
  CardStage().Show();
  co_await WaitSeconds(kBeforeCardSeconds);
  Animate(*_card)
      .MoveToGlobal(CardStage().GlobalPosition(), kCardFlightSeconds)
      .SetDelay(kCardFlightDelay)
      .SetEase(Ease::InSine)
      .OnComplete([this] { _card->SetPosition(kCardPosition); });
}

Task<> NextGameUnlockAnimationManager::ShuffleIntoDeck() {
  // The deck starts 3.9 or 4 seconds after the deal, while cards are still in flight: a single
  // card lands at 4.0 and the last of four at 4.7. The wait of 1.85 seconds below lets them all
  // land before the stage destroys them.
  Find<HomePlayManager>()->OnNewGameUnlocked();
  co_await WaitSeconds(kShuffleSeconds + kEndSeconds);
  _card->ClearSortOrder();
  _animator->Play(kRest);
  CardStage().OnAnimationDone();
  // Cleared last, so no pulse can start before the card is at rest and the stage is gone.
  _isUnlocking = false;
}

}  // namespace mm
