/*
 * Builds the lounge as party 0 on a stage whose alpha starts at 0, with a separate container for
 * the welcome. Without a welcome it goes straight to the open state. With one, OnVIPOnboarding
 * obtains the curtain transition and must run before OnVIPOpen, which opens the curtain and brings
 * in the music.
 */
#include "home/modes/vip_prefab_manager.h"

#include <fmt/format.h>
#include <algorithm>

#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"
#include "meta/parties/view/party.h"
#include "meta/vip_board/home/vip_welcome_first_transition.h"

namespace mm {
namespace {

constexpr int kLoungePartyId = 0;
constexpr float kMusicDelay = 0.85f;
constexpr float kCurtainsGoneAfterMusic = 0.5f;

}  // namespace

Sprite VIPPrefabManager::GamesBg(int loungeIndex) {
  // Index 1 gives lounge 2; an index past the last, such as 4, is held to lounge 3.
  return fmt::format("home/vip_lounge_{}", std::clamp(loungeIndex + 1, 1, kLoungeCount));
}

void VIPPrefabManager::Build() {
  Stretch();
  Node& stage = kit::Fill(*this, "VipStage");
  stage.SetAlpha(0);
  stage.Add<Party>(kLoungePartyId).ActivateAllTasks();
  _onboardingContainer = kit::Fill(*this);

  _vipAnimator = Make<Animator>();
  _vipAnimator->Define("vip_start", Clip(1.2f).Alpha(stage, kit::FadeInKeys(1)))
      .Define("vip_open_idle", Clip(0.1f).Alpha(stage, {{0, 1}}))
      .When("open", true, "vip_open_idle");
}

void VIPPrefabManager::OnCreate() {
  if (!_isOnboarding) OnVIPOpendIdle();
}

void VIPPrefabManager::OnVIPOpendIdle() {
  _onboardingContainer->SetActive(false);
  _vipAnimator->Play("vip_open_idle");
}

void VIPPrefabManager::OnVIPOnboarding() {
  _vipAnimator->Play("vip_start");
  _vipWelcomeFirstTransition = Find<MainSceneManager>()->GetVipTransition(*_onboardingContainer);
  Get<MusicManager>().TogglePartiesBgMusic(true);
  Get<SFXManager>().PlayCurtainClose();
  Get<SFXManager>().PlayEffect("scenes/welcome_to_vip");
}

void VIPPrefabManager::OnVIPOpen() {
  // Not awaited: the curtains start opening while this counts 0.85 s to the music, then 0.5 s more
  // before hiding their container, 1.35 s in all.
  PlayVipBgMusic();
  Get<SFXManager>().PlayCurtainOpen();
  _vipAnimator->SetBool("open", true);
  _vipWelcomeFirstTransition->OpenCurtain();
}

Task<> VIPPrefabManager::PlayVipBgMusic() {
  co_await WaitSeconds(kMusicDelay);
  Get<MusicManager>().PlayVIPBgMusic();
  co_await WaitSeconds(kCurtainsGoneAfterMusic);
  _onboardingContainer->SetActive(false);
}

}  // namespace mm
