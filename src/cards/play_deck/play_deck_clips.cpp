/*
 * Defines the deck's animation clips under the names that the deck's manager plays, so a name or a
 * length changed here must be changed there too. Clips are layered on Rest, or on Filling where
 * the offer must stay hidden, and then either loop, move on to another clip or stop at their end.
 * DefineClips creates the animator that DefineEmptyClips adds to, so it has to run first.
 */
#include "cards/play_deck/home_infinity_manager.h"
#include "cards/play_deck/play_deck_view.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kIdle = "cardMix_idle";
// An empty deck between two of the cards that are landing in it.
constexpr const char* kFilling = "cardMix_empty_filling";

constexpr Color kDimmed{0.55f, 0.5f, 0.7f, 1};
constexpr float kHitSeconds = 0.3f;
constexpr float kFastHitSeconds = 0.12f;

Clip::Keys<float> HitKeys(float seconds) {
  // Squeezes to 0.88 at 35% of the time, then recovers: a 0.3 second hit is smallest at 0.105
  // seconds, a fast one at 0.042.
  return {{0, 1}, {seconds * 0.35f, 0.88f}, {seconds, 1}};
}

}  // namespace

// Any clip may cut another short, so each starts from a pose that covers all that they move.
Clip PlayDeckView::Rest(float length) const {
  Clip clip(length);
  clip.Scale(*_pack, {{0, 1}})
      .Rotation(*_pack, {{0, 0}})
      .Tint(*_pack, {{0, kWhite}})
      .Alpha(*_offer, {{0, 1}})
      .Scale(*_offer, {{0, 1}})
      .Scale(*_playLabel, {{0, 1}});
  // The loose cards rest invisible at the centre, so a shuffle or drop that is cut short leaves
  // none of them in view.
  for (const auto& card : _mixCards) {
    clip.Alpha(*card, {{0, 0}}).Position(*card, {{0, {0, 0}}}).Rotation(*card, {{0, 0}});
  }
  return clip;
}

Clip PlayDeckView::Filling(float length) const { return Rest(length).Alpha(*_offer, {{0, 0}}); }

// The top cards fan out and fall back, twice and crosswise.
Clip PlayDeckView::Mix() const {
  constexpr Vec2 kFan[] = {{0, 120}, {-150, 60}, {150, 60}};
  // Matches MIX_ANIMATION_DURATION, which the manager waits for before showing the count again.
  Clip clip = Rest(1.6f);
  for (int i = 0; i < kTopCards; ++i) {
    const Vec2 out = kFan[i];
    // Mirrors the first fan for the second. Card 1 goes to (-150, 60) turned by about 21.4, then
    // to (150, 60) turned by -21.4; card 0 goes straight up both times without turning. kFan has
    // three entries, so kTopCards must not exceed that.
    const Vec2 across{-out.x, out.y};
    const float turn = -out.x / 7;
    clip.Alpha(*_mixCards[i], {{1.35f, 1}, {1.55f, 0}})
        .Position(*_mixCards[i],
                  {{0, {0, 0}}, {0.35f, out}, {0.65f, {0, 0}}, {1, across}, {1.3f, {0, 0}}})
        .Rotation(*_mixCards[i], {{0, 0}, {0.35f, turn}, {0.65f, 0}, {1, -turn}, {1.3f, 0}});
  }
  return clip.Scale(*_pack, kit::PulseKeys(1.3f, 0.3f, 0.08f)).Then(kIdle);
}

// Cards drop one after another onto the empty place.
Clip PlayDeckView::EmptyTo(int cards, float length) const {
  Clip clip = Filling(length);
  // Each card gets an equal share and lands after 80% of it. With 2 cards in 0.425 seconds, the
  // first falls from 0 to 0.17 and the second from 0.2125 to 0.3825. cards must be at least 1, as
  // it divides here.
  const float each = length / static_cast<float>(cards);
  for (int i = 0; i < cards; ++i) {
    // Counts down, so that the card at index 0 lands last.
    Node& card = *_mixCards[cards - 1 - i];
    const float start = each * static_cast<float>(i);
    const float landed = start + each * 0.8f;
    clip.Alpha(card, kit::FadeInKeys(start, each / 3))
        .Position(card, {{start, {0, 190}}, {landed, {0, 0}, Ease::InQuad}})
        .Rotation(card, {{start, i % 2 == 0 ? 20.f : -20.f}, {landed, 0}});
  }
  return clip;
}

void PlayDeckView::DefineClips() {
  packAnimator = Make<Animator>();
  Animator& animator = *packAnimator;
  animator.Define(kIdle, Rest(2.4f)
                             .Scale(*_pack, kit::PulseKeys(0, 2.4f, 0.03f))
                             .Scale(*_playLabel, kit::PulseKeys(1.5f, 0.5f, 0.1f))
                             .Loop());
  animator.Define("cardMix_intro", Rest(1)
                                       .Scale(*_pack, kit::PulseKeys(0, 1, 0.12f))
                                       .Rotation(*_pack, kit::ShakeKeys(0.2f, 0.6f, 4))
                                       .Loop());
  animator.Define("cardMix_mix", Mix());
  // Has no follow-up clip: the deck stays dimmed until dim_done or another clip.
  animator.Define("pack_dim", Rest(0.25f).Tint(*_pack, {{0, kWhite}, {0.25f, kDimmed}}));
  animator.OnTrigger("dim_done", kIdle);
  animator.Define("playContainer_hit",
                  Rest(kHitSeconds).Scale(*_pack, HitKeys(kHitSeconds)).Then(kIdle));
  animator.Define("playContainer_hit_superfast",
                  Rest(kFastHitSeconds).Scale(*_pack, HitKeys(kFastHitSeconds)).Then(kIdle));
  animator.Define("Unlimited_apperence", Rest(0.6f)
                                             .Scale(*_pack, kit::PulseKeys(0, 0.6f, 0.16f))
                                             .At(0.05f, [this] { homeInfinityManager->Appear(); })
                                             .Then(kIdle));
}

void PlayDeckView::DefineEmptyClips() {
  Animator& animator = *packAnimator;
  animator.Define("cardMix_empty",
                  Rest(1.6f).Scale(*_offer, kit::PulseKeys(0, 1.6f, 0.05f)).Loop());
  animator.Define("cardMix_empty_ad", Rest(2)
                                          .Scale(*_offer, kit::PulseKeys(0, 2, 0.05f))
                                          .Rotation(*_pack, kit::ShakeKeys(1.2f, 0.5f, 3))
                                          .Loop());
  const Clip offerLeaves =
      Rest(0.3f).Alpha(*_offer, kit::FadeOutKeys()).Scale(*_offer, kit::ShrinkKeys());
  // Works on a copy, so that each of the two clips gets its own follow-up.
  animator.Define("cardMix_empty_start", Clip(offerLeaves).Then(kFilling));
  animator.Define("empty_to_full", Clip(offerLeaves).Then(kIdle));
  animator.Define(kFilling, Filling(1).Loop());
  animator.Define("cardMix_empty_hit",
                  Filling(kHitSeconds).Scale(*_pack, HitKeys(kHitSeconds)).Then(kFilling));
  animator.Define("cardMix_empty_hit_superfast",
                  Filling(kFastHitSeconds).Scale(*_pack, HitKeys(kFastHitSeconds)).Then(kFilling));
  // These three do not lead on to idle by themselves. The redraw after the landing does that,
  // recognising them by the cardMix_empty prefix. Their lengths equal the waits in
  // kEmptyToCardsMs; a shorter wait would cut off the last card.
  animator.Define("cardMix_empty_to_1", EmptyTo(1, 0.325f));
  animator.Define("cardMix_empty_to_2", EmptyTo(2, 0.425f));
  animator.Define("cardMix_empty_to_3", EmptyTo(3, 0.95f));
}

}  // namespace mm
