#include "meta/vip_board/home/vip_league_button_manager.h"

#include "home/effects/flying_effect_view.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/vip_home_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

// Beside the dice, at the edge that faces the middle of the screen.
constexpr Vec2 kHandSpot{84, 48};

}  // namespace

void VIPLeagueButtonManager::Build() {
  Place({.name = "VipButton", .width = 260, .height = 210});
  kit::Slab(Face(), kit::Gold, {}).Stretch();
  kit::Picture(Face(), "icons/dice", {.at = {0, 52}, .width = 140});
  kit::Label(Face(), "VIP", kit::TitleText(58).Outlined(kit::Gold.lip), {.at = {0, -46}});
  OnClick([this] { OnButtonPressed(); });
}

void VIPLeagueButtonManager::OnButtonPressed() {
  if (std::exchange(_isOnboarding, false)) return Find<VipHomeManager>()->OnVIPEntered();
  MainSceneManager& scene = *Find<MainSceneManager>();
  scene.DestroyHandAnim(handAnim);
  scene.SetFloatingTextByTransform("Coming soon!", *this, 48, 0.75f, false);
}

Node& VIPLeagueButtonManager::HandSpot() { return kit::HandSpot(*this, kHandSpot); }

void VIPLeagueButtonManager::AnimateDiceRewardCollect(int /*amount*/) {
  Add<AnimationFlyingEffectView>().ShowEffect(Find<MainSceneManager>()->CenterPos(), {"icons/dice"},
                                              false, {this, [this] { kit::Bump(*this); }}, true);
}

}  // namespace mm
