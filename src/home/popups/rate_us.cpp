/*
 * Lets the player pick a rating by tapping or dragging along a row of stars, then offers one next
 * step. Pressing and moving feed SliderValueChanged, which lights the stars; releasing calls
 * RatingSet, which swaps the prompt for a button to the store or to mail. Both buttons act and
 * then close the scene. The rating itself only chooses the button and is not passed on.
 */
#include "home/popups/rate_us.h"

#include <algorithm>
#include <cmath>

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/build_settings.h"
#include "home/interactors/home_interactors_manager.h"
#include "kit/kit.h"
#include "platform/sdk/url_opener.h"

namespace mm {
namespace {

constexpr int kGoodRating = 4;
constexpr float kStarPitch = 150;

}  // namespace

void RateUs::Build() {
  auto& popup = kit::Popup(Root(), {.title = "Rate Us", .onClose = [this] { CloseScene(); }});
  Node& stage = kit::Group(popup, {.width = 600, .height = 280});
  stage.Add<ParticleEmitter>(ParticleSettings{.sprites = {"home/heart"},
                                              .rate = 5,
                                              .lifetime = {1.4f, 2},
                                              .size = {40, 80},
                                              .speed = {20, 60},
                                              .direction = {70, 110},
                                              .area = {700, 140},
                                              .fadeIn = 0.2f});
  kit::Pulse(kit::Picture(stage, "home/heart", {.width = 250}));
  kit::Label(popup, "Enjoying Merrymaze?", kit::InkText(62));
  BuildStars(popup);

  // The prompt and both buttons share this slot; RatingSet makes sure that one of them shows at a
  // time.
  Node& slot = kit::Group(popup, {.width = 600, .height = 160});
  _prompt = kit::Paragraph(slot, "Tap a star to rate the game.");
  _rateUsButton =
      kit::Button(slot, "Rate us", kit::Green, {.active = false}).OnClick([this] { OpenStore(); });
  _tellUsWhyButton =
      kit::Button(slot, "Tell us why", kit::Blue, {.width = 540, .active = false}).OnClick([this] {
        OpenMail();
      });
}

void RateUs::BuildStars(Node& body) {
  auto& slider =
      Placed(body.Add<TouchArea>(),
             {.name = "RatingSlider", .width = kStarPitch * NUM_OF_STARS, .height = kStarPitch});
  for (int index = 0; index < NUM_OF_STARS; ++index) {
    // Centres lie half a pitch in from the left: 75, 225, 375, 525 and 675 across the slider's
    // 750.
    const Vec2 at{(static_cast<float>(index) + 0.5f) * kStarPitch, 0};
    auto& empty = kit::Picture(slider, "home/rating_star", {.anchor = Anchor::Left, .at = at});
    _yellowStars[index] = kit::Picture(empty, "icons/star", {.width = 150, .active = false});
  }
  // The star under the finger counts in full.
  const auto follow = [this, &slider](const PointerEvent& event) {
    // Measured from the slider's left edge, so 310 gives 310 / 150 = 2.07, which rounds up to 3
    // stars.
    const float x = slider.ToLocal(event.position).x - slider.LocalRect().min.x;
    SliderValueChanged(std::ceil(x / kStarPitch));
  };
  slider.Pressed.Subscribe(*this, follow);
  slider.Moved.Subscribe(*this, follow);
  slider.Released.Subscribe(*this, [this](const PointerEvent&) { RatingSet(); });
}

void RateUs::SliderValueChanged(float rating) {
  // A finger dragged outside stays in range: left of the row gives 0, and 800 gives 6, held to 5.
  const int stars = std::clamp(static_cast<int>(rating), 0, NUM_OF_STARS);
  // Moves within one star end here, so the tap sound plays only when the count changes.
  if (std::exchange(_rating, stars) == stars) return;
  Get<SFXManager>().PlayGenericTap();
  for (int index = 0; index < NUM_OF_STARS; ++index) {
    Node& star = *_yellowStars[index];
    if (index >= stars) {
      star.SetActive(false);
    } else if (!star.IsActiveSelf()) {
      // Stars already lit are left alone: going from 2 to 4 pops in the third and fourth.
      kit::PopIn(star);
    }
  }
}

void RateUs::RatingSet() {
  const bool isGood = _rating >= kGoodRating;
  _prompt->SetActive(false);
  (isGood ? _tellUsWhyButton : _rateUsButton)->SetActive(false);
  Node& next = isGood ? *_rateUsButton : *_tellUsWhyButton;
  // The rating can change after a release; a button that is already up does not pop in again.
  if (!next.IsActiveSelf()) kit::PopIn(next);
}

void RateUs::OpenMail() {
  Get<UrlOpener>().Open(std::string("mailto:") + kSupportAddress);
  CloseScene();
}

void RateUs::OpenStore() {
  Get<DataManager>().openStoreLink();
  CloseScene();
}

Task<> RateUs::CloseScene() {
  co_await kit::PopOut(Root());
  Find<HomeInteractorsManager>()->HidePopup("RateUsScene");
}

}  // namespace mm
