/*
 * Plays the ad mediator locally. Load requests answer with an event on a later frame, while a
 * full-screen ad becomes a test sheet whose buttons raise the events of one possible ending, in
 * order. Each show makes one AdInfo and copies it into its buttons, so all events of that show
 * carry the same auction id. Events raised before a listener is set are dropped.
 */
#include "platform/sdk/stand_ins/stand_in_ads.h"

#include "platform/random.h"

namespace mm {
namespace {

using enum AdEventKind;

constexpr char kShowError[] = "The test ad was told to fail";

}  // namespace

void StandInAds::SetListener(std::function<void(const AdEvent&)> listener) {
  _listener = std::move(listener);
}

void StandInAds::Initialize(const std::string&, AdUnit unit) {
  // Only the rewarded-video unit is answered, so a caller that initializes several units gets
  // InitializationCompleted once rather than once for each.
  if (unit != AdUnit::RewardedVideo) return;
  _host.Defer([this] {
    Raise({InitializationCompleted});
    Raise({RewardedAvailable});
  });
}

void StandInAds::LoadBanner() {
  _host.Defer([this] {
    // The banner appears before the event goes out, so a listener that hides it in response has
    // the last word.
    DisplayBanner();
    Raise({BannerLoaded, NewAuction("banner")});
  });
}

void StandInAds::LoadInterstitial() {
  _host.Defer([this] { Raise({InterstitialReady, NewAuction("interstitial")}); });
}

void StandInAds::ShowInterstitial(const std::string&) {
  const AdInfo ad = NewAuction("interstitial");
  auto close = [this, ad] {
    Raise({InterstitialOpened, ad});
    Raise({InterstitialShowSucceeded, ad});
    Raise({InterstitialClosed, ad});
  };
  auto fail = [this, ad] { Raise({InterstitialShowFailed, ad, kShowError}); };
  PresentFullScreen({
      .title = "Test ad",
      .picture = "test_sheet/ad",
      .detail = "A real ad would play here.",
      .choices = {{"TestClose", "Close ad", SheetOutcome::Success, close},
                  {"TestFail", "Fail to show", SheetOutcome::Failure, fail}},
  });
}

void StandInAds::ShowRewardedVideo(const std::string& placementName) {
  const AdInfo ad = NewAuction("rewarded_video");
  auto watch = [this, ad, placementName] {
    Raise({RewardedOpened, ad});
    // The reward comes between opening and closing, so it is known by the time RewardedClosed
    // arrives. Closing early raises the same two outer events without it.
    Raise({RewardedRewarded, ad, "", {placementName, "reward", 1}});
    Raise({RewardedClosed, ad});
  };
  auto skip = [this, ad] {
    Raise({RewardedOpened, ad});
    Raise({RewardedClosed, ad});
  };
  auto fail = [this, ad] { Raise({RewardedShowFailed, ad, kShowError}); };
  PresentFullScreen({
      .title = "Test video",
      .picture = "test_sheet/ad",
      .detail = "A real video would play here.",
      .choices = {{"TestWatch", "Watch to the end", SheetOutcome::Success, watch},
                  {"TestCancel", "Close early", SheetOutcome::Cancel, skip},
                  {"TestFail", "Fail to show", SheetOutcome::Failure, fail}},
  });
}

void StandInAds::Raise(const AdEvent& event) {
  if (_listener) _listener(event);
}

AdInfo StandInAds::NewAuction(const std::string& adUnit) {
  AdInfo info;
  info.auctionId = _random.Uuid();
  info.adUnit = adUnit;
  info.adNetwork = "stand-in";
  info.instanceName = "test";
  info.revenue = 0;
  return info;
}

void StandInAds::PresentFullScreen(TestSheet sheet) {
  // The pause setting is read once, when the sheet opens. Every choice is wrapped to resume the
  // game, because any of them may be the one that runs; a choice without the wrapper would leave
  // the game paused.
  if (_pauseGame) {
    _host.SetGamePaused(true);
    for (SheetChoice& choice : sheet.choices) {
      // The old action is moved into the lambda before the lambda replaces it. The game resumes
      // first, so listeners handle the ad's events in a running game.
      choice.action = [this, action = std::move(choice.action)] {
        _host.SetGamePaused(false);
        action();
      };
    }
  }
  _host.Present(std::move(sheet));
}

}  // namespace mm
