/*
 * Builds the VIP league's welcome popup, whose gold button stays locked for the first second.
 * Build sets up the button and the prompt; OnStart then starts the prompt's breathing and the
 * timer that unlocks the button. A tap runs EnterVIPMode, which closes this popup and hands over
 * to the home's league button, so the league opens by the same path as a press there.
 */
#include "meta/vip_board/home/vip_league_entrance_popup.h"

#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/vip_board/home/vip_league_button_manager.h"

namespace mm {
namespace {

constexpr float kPromptFloorAlpha = 0.6f;

}  // namespace

void VIPLeagueEntrancePopup::Build() {
  Node& root = Root();
  kit::Dimmer(root);
  Node& stage =
      kit::Group(root, {.name = "VipEntrance", .at = {0, 120}, .width = 1000, .height = 1300});
  kit::Rays(stage, kit::Gold.top.WithAlpha(0.45f), {.width = 1600});
  kit::Sparkles(stage, {.width = 1000, .height = 1300});
  kit::Glow(stage, kit::Gold.top.WithAlpha(0.7f), {.at = {0, 200}, .width = 700});
  kit::Pulse(kit::Picture(stage, "vip_board/crown", {.at = {0, 420}, .height = 200}));
  kit::Picture(stage, "vip_board/lounge_1", {.at = {0, 160}, .width = 300});
  kit::Ribbon(stage, "VIP League", kit::Gold, {.at = {0, -80}});
  kit::Label(stage, "Roll the golden die, win VIP cards and climb the lounges!",
             kit::TitleText(50).Wrapped(), {.at = {0, -260}, .width = 860});
  kit::Bob(kit::Picture(stage, "vip_board/die_6", {.at = {-300, 120}, .width = 150}), 12);
  kit::Bob(kit::Picture(stage, "vip_board/vip_card", {.at = {300, 120}, .height = 170}), 10, 2.4f);
  auto& enter = kit::Button(root, "Enter", kit::Gold, {.name = "EnterButton", .at = {0, -560}});
  // Locked until EnableEnterButton runs, kEnableSeconds (1 s) after OnStart, so an early tap does
  // nothing.
  enter.SetInteractable(false);
  enter.OnClick([this] { EnterVIPMode(); });
  _enterButton = enter;
  // It breathes from a readable floor to full, so that it never sinks into the dark.
  _tapToContinue = kit::Label(root, "Tap Enter to join", kit::GoldText(44),
                              {.at = {0, -700}, .alpha = kPromptFloorAlpha});
}

void VIPLeagueEntrancePopup::OnStart() {
  _tapToContinueTween = Animate(*_tapToContinue)
                            .FadeTo(1, kFadeSeconds)
                            .SetDelay(kFadeSeconds)
                            .SetLoops(kForever, Looping::BackAndForth);
  After(kEnableSeconds, [this] { EnableEnterButton(); });
}

void VIPLeagueEntrancePopup::EnableEnterButton() { _enterButton->SetInteractable(true); }

void VIPLeagueEntrancePopup::EnterVIPMode() {
  Get<SFXManager>().PlayGenericTap();
  // The loop runs forever, so it has to end before the alpha is set to 0, or its next step would
  // bring the prompt back.
  _tapToContinueTween.Kill();
  _tapToContinue->SetAlpha(0);
  // A second tap while the popup goes away would otherwise run the entry twice.
  _enterButton->SetInteractable(false);
  Find<MainSceneManager>()->popupsManager->HidePopup(Name());
  if (const Ref<VIPLeagueButtonManager> button = Find<VIPLeagueButtonManager>())
    button->OnButtonPressed();
}

}  // namespace mm
