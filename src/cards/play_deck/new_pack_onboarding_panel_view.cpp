/*
 * Builds a dimmer over the whole screen and, above it, a message and a pointing hand; the message
 * stays hidden until SetOnboardingMsg pops it in.
 */
#include "cards/play_deck/new_pack_onboarding_panel_view.h"

#include "cards/play_deck/deck_orders.h"
#include "kit/kit.h"

namespace mm {

void NewPackOnboardingPanelView::Build() {
  auto& screen = kit::Group(*this);
  screen.SetSize(Display().CanvasSize());
  // The panel stands on the deck, so the dimmer is moved back to the global origin to cover the
  // canvas.
  screen.SetGlobalPosition({0, 0});
  screen.SetSortOrder(DeckOrder::kOnboardingDimmer);
  kit::Dimmer(screen);

  _message = kit::Group(*this, {.at = {0, 400}, .active = false});
  _message->SetSortOrder(DeckOrder::kOnboardingMessage);
  kit::Picture(*_message, "characters/diane",
               {.at = {0, 60}, .height = 520, .pivot = Anchor::Bottom});
  _message->Add<kit::SpeechBubble>(
      "Out of cards? This one is on me: play all you like for an hour!");

  Placed(Add<kit::PointingHand>(), {.at = {70, -90}}).SetSortOrder(DeckOrder::kOnboardingMessage);
}

void NewPackOnboardingPanelView::SetOnboardingMsg() { kit::PopIn(*_message); }

}  // namespace mm
