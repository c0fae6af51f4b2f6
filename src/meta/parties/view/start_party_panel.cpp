/*
 * Builds the invitation as two layers, a cover with a backdrop and a picture, and an envelope
 * above it, and plays them on request. The panel starts transparent and inactive; FadeIn activates
 * it, PlayEnvelope then shows the envelope and runs its one clip. The background fades separately
 * from the panel, so either can change without the other.
 */
#include "meta/parties/view/start_party_panel.h"

#include "home/audio/generic_sfx_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kBackgroundFadeSeconds = 0.35f;
constexpr float kFlapHinge = 276;

}  // namespace

void StartPartyPanel::Build() {
  Stretch();
  SetTouchable(true);
  // The cover holds both the night backdrop and the party's picture, so HideBackground can fade
  // them together and leave the envelope.
  _cover = kit::Fill(*this);
  kit::NightBackdrop(*_cover);
  _background = kit::Picture(*_cover, {}, {.alpha = 0});
  _background->Stretch();
  _background->SetFit(ImageFit::Cover);
  BuildEnvelope();
  SetAlpha(0);
  SetActive(false);
}

void StartPartyPanel::BuildEnvelope() {
  _envelope = kit::Group(*this, {.name = "Envelope", .active = false});
  auto& rays = kit::Rays(*_envelope, kit::Gold.top.WithAlpha(0.45f), {.width = 2200});
  auto& confetti = kit::Group(*_envelope);
  auto& letter = kit::Group(*_envelope);
  // Both flaps hang from this point by their top edge, so scaling their height folds them about
  // the hinge.
  const Spot hinge{.at = {0, kFlapHinge}, .pivot = Anchor::Top};

  // Back, card and front are made in this order, so the card lies between the two halves of the
  // envelope and seems to slide out of it.
  auto& back = kit::Group(letter);
  kit::Picture(back, "parties/invitation/envelope_back");
  auto& openFlap = kit::Picture(back, "parties/invitation/envelope_flap", hinge);
  auto& card = kit::Picture(letter, "parties/invitation/card");
  kit::Label(card, "You're invited!", kit::InkText(64), {.at = {0, 160}});
  _headline = kit::Picture(card, {}, {.at = {0, -10}, .width = 720});
  kit::Label(card, "Let's make it happen", kit::BodyText(42), {.at = {0, -176}, .width = 600});
  auto& front = kit::Group(letter);
  kit::Picture(front, "parties/invitation/envelope_front");
  auto& flap = kit::Picture(front, "parties/invitation/envelope_flap", hinge);
  auto& seal = kit::Picture(front, "parties/invitation/seal", {.at = {0, -50}});

  // Shared by back and front, so both halves fall away as one from 1.3 to 1.8 seconds and leave
  // the card behind.
  const Clip::Keys<float> drop = {{1.3f, 0}, {1.8f, -2100, Ease::InBack}};
  _animator = Make<Animator>();
  // The seal shrinks from 0.5 seconds, then the closed flap folds flat by 0.78. There the flap on
  // the back takes over and opens to a height of -1, which mirrors it upwards about the hinge. The
  // card rises from 0.9 and, once the envelope is falling, settles larger in the middle.
  _animator->Define(
      "open",
      Clip(1.9f)
          .Y(letter, {{0, -1700}, {0.45f, 0, Ease::OutBack}})
          .Rotation(letter, {{0, -18}, {0.45f, 3, Ease::OutQuad}, {0.6f, 0}})
          .Scale(seal, kit::ShrinkKeys(0.5f, 0.2f))
          .ScaleXY(flap, {{0.65f, {1, 1}}, {0.78f, {1, 0}, Ease::InSine}})
          .ScaleXY(openFlap, {{0.78f, {1, 0}}, {0.92f, {1, -1}, Ease::OutSine}})
          .Y(card, {{0.9f, 0}, {1.3f, 380, Ease::OutCubic}, {1.55f, 400}, {1.9f, 80}})
          .Scale(card, {{1.55f, 1}, {1.9f, 1.2f, Ease::OutBack}})
          .Y(back, drop)
          .Y(front, drop)
          .Alpha(rays, kit::FadeInKeys(0.9f, 0.5f))
          .At(1.2f, [&confetti] { kit::ConfettiBurst(confetti, confetti.ToGlobal({0, 380})); }));
}

Tween StartPartyPanel::FadeIn(float seconds) {
  // Build left the panel inactive, so it has to be activated for the fade to be seen.
  SetActive(true);
  return Animate(*this).FadeTo(1, seconds);
}

// Leaves the panel active at zero alpha; removing it is up to the caller.
Tween StartPartyPanel::FadeOut(float seconds) { return Animate(*this).FadeTo(0, seconds); }

void StartPartyPanel::PlayEnvelope() {
  Make<StartPartySfxManager>().PlayEnvelopeSfx();
  _envelope->SetActive(true);
  _animator->Play("open");
}

void StartPartyPanel::ShowBackground(const Sprite& background) {
  _background->SetSprite(background);
  Animate(*_background).FadeTo(1, kBackgroundFadeSeconds);
}

void StartPartyPanel::HideBackground() { Animate(*_cover).FadeTo(0, kBackgroundFadeSeconds); }

}  // namespace mm
