/*
 * Shows an event's poster over a dimmed screen and, on closing, frees the home for other popups.
 * Build makes an empty picture, SetData fills it once the scene has loaded, and the close button
 * and the back action share one way out.
 */
#include "meta/events/info/events_info_manager.h"

#include "core/content/asset_downloader.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kPosterWidth = 900;
constexpr float kPosterHeight = 1200;

}  // namespace

void EventsInfoManager::Build() {
  kit::Dimmer(Root());
  Node& window = kit::Group(Root(), {.width = kPosterWidth, .height = kPosterHeight});
  posterImg = kit::Picture(window, Sprite(), {.width = kPosterWidth, .height = kPosterHeight});
  kit::CloseButton(window, {.anchor = Anchor::TopRight, .at = {-20, -20}}).OnClick([this] {
    OnCloseButtonPressed();
  });
  SetBackAction([this] { OnCloseButtonPressed(); });
  kit::PopIn(window);
  Get<SFXManager>().PlayEffect("kit/popup_open");
}

void EventsInfoManager::SetData(const TournamentPtr& tournament, bool isOnboarding) {
  _isOnboarding = isOnboarding;
  posterImg->SetSprite(
      Get<AssetDownloader>().GetAssetFromResources(tournament->assets.BigPoster, true));
}

Task<> EventsInfoManager::OnCloseButtonPressed() {
  co_await kit::PopOut(Root());
  // Waits for the closing animation, so the home takes no other popup while the poster is still
  // leaving.
  Find<HomeManager>()->IsHomePopupsOpen = false;
  Find<HomeInteractorsManager>()->HidePopup("EventsInfoScene", {this, [this] { OnPopupClosed(); }});
}

void EventsInfoManager::OnPopupClosed() {
  // Only an onboarding poster reports its closing. The listeners are cleared after the call, so
  // each hears of it once.
  if (!_isOnboarding) return;
  OnboardingClosed.Raise();
  OnboardingClosed.Clear();
}

}  // namespace mm
