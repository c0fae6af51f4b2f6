/*
 * Builds the whole celebration up front, hidden, and plays it as one timed clip. If a new deck is
 * waiting, the clip is held back until the decks are collected. When it has run out, control
 * passes to the party manager, which carries on with the end of the party. The manager and the
 * home must be there already, as they are looked up and used without a check.
 */
#include "meta/parties/ending/end_of_party_rewards_manager.h"

#include "cards/decks_screen/decks_screen_manager.h"
#include "home/audio/generic_sfx_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "kit/kit.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

// Sets both the length of the clip and the wait in PlayEndOfPartyAnimation, so the two stay in
// step. The closing fade is derived from it too, while the entrances and the confetti bursts keep
// fixed times.
constexpr float kCelebrationSeconds = 3.6f;
constexpr float kHideHomeSeconds = 0.5f;
constexpr float kPhotoWidth = 860;

// A snapshot of the party, captioned with its title.
Node& AddPhoto(Node& parent, const Party& party) {
  auto& photo = kit::Panel(parent, kit::Surface::Cream,
                           {.at = {0, -60}, .width = kPhotoWidth + 60, .height = 900});
  auto& window = kit::Group(photo, {.at = {0, 40}, .width = kPhotoWidth, .height = 750});
  window.ClipChildren(24);
  // A second party is built from the same id, so the one in the home is neither moved nor scaled.
  auto& copy = window.Add<Party>(party.Id());
  copy.ActivateAllTasks();
  // Scales the reference width to 92% of the window, which is about 791 of its 860 units.
  copy.SetScale(kPhotoWidth / DisplayInfo::kReferenceSize.x * 0.92f);
  copy.SetY(50);
  kit::Picture(photo, party.PartyTitleHeadline(), {.at = {0, -390}, .width = 700});
  return photo;
}

}  // namespace

void EndOfPartyRewardsManager::Build() {
  _celebration = kit::Fill(*this, "Celebration");
  _celebration->SetActive(false);
  kit::Dimmer(*_celebration);
  auto& rays = kit::Rays(*_celebration, kit::Gold.top.WithAlpha(0.4f), {.width = 2400});
  Node& confetti = kit::Group(*_celebration);
  kit::ConfettiRain(confetti);
  const auto party = Find<PartyManager>()->CurrentParty();
  // Without a current party an empty group takes the photo's place, so that the clip still has a
  // node to animate.
  Node& photo = party ? AddPhoto(*_celebration, *party) : kit::Group(*_celebration);
  Node& ribbon =
      *kit::Ribbon(*_celebration, "Party Complete!", kit::Pink, {.at = {0, 560}, .width = 860})
           .Parent();

  _animator = Make<Animator>();
  // The entrances overlap: the rays and the photo start at 0.2 seconds, and the ribbon at 0.7,
  // just before the photo settles at 0.8. The bursts follow at 0.8 and 1.3, one on each side, and
  // the whole layer fades from 3.3 to 3.6.
  _animator->Define("celebrate",
                    Clip(kCelebrationSeconds)
                        .Alpha(rays, kit::FadeInKeys(0.2f, 0.5f))
                        .Scale(photo, kit::PopKeys(0.2f, 0.6f))
                        .Rotation(photo, {{0.2f, 25}, {0.8f, 0, Ease::OutBack}})
                        .Scale(ribbon, kit::PopKeys(0.7f, 0.45f))
                        .At(0.8f, [&confetti] { kit::ConfettiBurst(confetti, {-320, 300}); })
                        .At(1.3f, [&confetti] { kit::ConfettiBurst(confetti, {320, 300}); })
                        .Alpha(*_celebration, kit::FadeOutKeys(kCelebrationSeconds - 0.3f, 0.3f)));
}

void EndOfPartyRewardsManager::StartRewardsAnimation() {
  const auto decks = Find<DecksScreenManager>();
  if (!decks || !decks->CheckForNewDeck()) {
    PlayEndOfPartyAnimation();
    return;
  }
  decks->AllDecksCollected.Subscribe(*this, [this, decks] {
    // Given up before the celebration starts, so that a later collection of decks does not play it
    // again.
    decks->AllDecksCollected.Unsubscribe(*this);
    PlayEndOfPartyAnimation();
  });
}

// The home's components fade out beneath the celebration, and the end of the party is handled
// after the clip's full 3.6 seconds.
Task<> EndOfPartyRewardsManager::PlayEndOfPartyAnimation() {
  _celebration->SetActive(true);
  _animator->Play("celebrate");
  Make<EndOfPartySfxManager>().PlayEndOfParty();
  Find<HomeManager>()->homeVisualManager->ToggleHomeComponents(false, kHideHomeSeconds);
  co_await WaitSeconds(kCelebrationSeconds);
  Get<SFXManager>().PlayGenericTap();
  Find<PartyManager>()->AdjustEndOfParty();
}

}  // namespace mm
