/*
 * Builds the two popups for a player without dice, both around the same animated showcase. One
 * sends the player home through its callback; the other offers a rewarded video, then runs its
 * callback and closes itself.
 */
#include "meta/vip_board/popups/vip_no_more_dice.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "home/widgets/ad_button_press.h"
#include "kit/kit.h"

namespace mm {
namespace {

// The empty dice cup, with its last die.
void DiceShowcase(Node& body, Sprite host) {
  Node& stage = kit::Group(body, {.width = 800, .height = 380});
  // The rays are 1100 wide on a stage of 800, so the clipping cuts them to its rounded frame.
  stage.ClipChildren(36);
  stage.Add<ColorFill>(kit::Black.lip, kit::Black.top).Stretch();
  kit::Rays(stage, kit::Gold.top.WithAlpha(0.35f), {.width = 1100});
  kit::Sparkles(stage, {.width = 800, .height = 380});
  // Pivoted at the bottom, the figure sways about its feet instead of its middle.
  kit::Sway(
      kit::Picture(
          stage, std::move(host),
          {.anchor = Anchor::Bottom, .at = {-200, -10}, .width = 330, .pivot = Anchor::Bottom}),
      2, 2.6f);
  kit::Glow(stage, kit::Gold.top.WithAlpha(0.6f), {.at = {170, 0}, .width = 380});
  kit::Bob(kit::Picture(stage, "vip_board/die_1", {.at = {170, 0}, .width = 220}), 10);
}

}  // namespace

void VipNoMoreDice::Build() {
  auto& popup =
      kit::Popup(*this, {.title = "Out of Dice", .onClose = [this] { ClosePopup(); }, .vip = true});
  DiceShowcase(popup, "characters/diane_win");
  kit::Label(popup, "Win levels to earn more dice, then come back to roll!",
             kit::BodyText(48).Wrapped(), {.width = popup.InnerWidth()});
  // The button only runs the callback; leaving the board is up to whoever set it.
  kit::Button(popup, "Home", kit::Gold, {.name = "GoHomeButton"}).OnClick([this] {
    GoHomeOnClick();
  });
}

void VipAdNoMoreDice::Build() {
  auto& popup =
      kit::Popup(*this, {.title = "Out of Dice", .onClose = [this] { ClosePopup(); }, .vip = true});
  DiceShowcase(popup, "characters/jordan_win");
  const int amount = Get<DataManager>()
                         .AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::VIP_DICE)
                         .ConfigAmount;
  kit::Label(popup, "Watch a video for free dice and keep rolling!", kit::BodyText(48).Wrapped(),
             {.width = popup.InnerWidth()});
  // The button names the configured amount when there is one: 3 gives "+3", while 0 gives "Watch".
  auto& watch = kit::Button(popup, amount > 0 ? "+" + std::to_string(amount) : "Watch", kit::Green,
                            {.name = "WatchAdButton"});
  watch.SetIcon("icons/video");
  _watchAdButton = watch;
  Make<AdButtonPress>(watch).ItemClicked.Subscribe(*this, [this] { WatchAd(); });
}

void VipAdNoMoreDice::WatchAd() {
  Get<DataManager>().AdsManager->ShowRewardedAd();
  _updateAmountFunc();
  // Closing comes last, because the callback just run is a member of this popup.
  ClosePopup();
}

void VipAdNoMoreDice::ClosePopup() {
  // Also reached from the close button. The watch button is disabled first so that it takes no
  // further tap while the popup goes away.
  if (_watchAdButton) _watchAdButton->SetInteractable(false);
  Destroy();
}

}  // namespace mm
