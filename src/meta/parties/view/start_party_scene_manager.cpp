/*
 * Runs the invitation from start to end as one coroutine: it fills the panel, fades it in, plays
 * the envelope, fades out and unloads its own scene.
 */
#include "meta/parties/view/start_party_scene_manager.h"

#include "engine/scene/scene_manager.h"
#include "meta/parties/view/start_party_panel.h"

namespace mm {
namespace {

constexpr float kAppearDelay = 0.5f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kEnvelopeSeconds = 4;
constexpr float kUnloadDelay = 0.2f;

}  // namespace

void StartPartySceneManager::Build() { _panel = Add<StartPartyPanel>(); }

Task<> StartPartySceneManager::ShowStartParty(Sprite banner, Sprite bg) {
  _panel->SetHeadline(banner);
  _panel->ShowBackground(bg);
  co_await WaitSeconds(kAppearDelay);
  co_await _panel->FadeIn(kFadeSeconds);
  _panel->PlayEnvelope();
  // The opening clip lasts 1.9 seconds, so the card stays readable for about 2.1 more.
  co_await WaitSeconds(kEnvelopeSeconds);
  // Not awaited: the 0.1-second fade runs within the 0.2-second wait that follows, so the panel is
  // gone before the scene unloads.
  _panel->FadeOut(kFadeSeconds);
  co_await WaitSeconds(kUnloadDelay);
  Scenes().Unload(Name());
}

}  // namespace mm
