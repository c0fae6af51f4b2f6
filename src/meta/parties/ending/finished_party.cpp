/*
 * Shows a finished party as a popup over the home, whose own party is switched off for as long as
 * the popup is open. Creating the scene hides that party and closing brings it back, so the two
 * calls have to stay paired.
 */
#include "meta/parties/ending/finished_party.h"

#include "home/audio/music_manager.h"
#include "home/layout/safe_area.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "kit/kit.h"
#include "meta/parties/view/party.h"

namespace mm {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kMusicReturnSeconds = 1;

}  // namespace

void FinishedParty::OnCreate() {
  SetTouchable(true);
  Find<HomeManager>()->homeVisualManager->TogglePartyContainer(false);
}

void FinishedParty::SetParty(int partyNum) {
  auto& party = Add<Party>(partyNum);
  party.BuildAllTasks();
  auto& safe = Add<SafeArea>();
  kit::PopIn(
      kit::Picture(safe, party.PartyTitleHeadline(), {.anchor = Anchor::Bottom, .at = {0, 190}}));
  kit::CloseButton(safe, {.anchor = Anchor::TopRight, .at = {-90, -90}}).OnClick([this] {
    CloseButtonPressed();
  });
  // The back action takes the same way out as the close button, so the home's party also returns
  // after it.
  SetBackAction([this] { CloseButtonPressed(); });
  // The popup turns transparent after its content is added, then fades in as a whole over a
  // quarter of a second.
  SetAlpha(0);
  Animate(*this).FadeTo(1, kFadeInSeconds);
}

void FinishedParty::CloseButtonPressed() {
  Scenes().Unload(Name());
  Find<HomeManager>()->homeVisualManager->TogglePartyContainer(true);
  Get<MusicManager>().InterpulateVolume(1, kMusicReturnSeconds, false);
}

}  // namespace mm
