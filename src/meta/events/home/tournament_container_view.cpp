// How an event's button looks and moves.

#include "home/audio/sfx_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/appearing_icon.h"
#include "kit/kit.h"
#include "meta/events/home/tournament_container_manager.h"

namespace mm {
namespace {

constexpr float kIconSize = 176;
constexpr float kPillY = -92;

}  // namespace

// Builds the button's parts once, before any event is known. The icon stays empty and the rank
// panel hidden until SetTournamentData fills them in.
void TournamentContainerManager::Build() {
  SetSize({kWidth, kHeight});
  _appearingIcon = Add<AppearingIcon>();
  tournamentBtn =
      Placed(_appearingIcon->Add<kit::Pressable>(),
             {.name = "EventButton", .at = {0, 22}, .width = kIconSize, .height = kIconSize});
  tournamentBtn->OnClick([this] { OnButtonPressed(); });
  Node& face = tournamentBtn->Face();
  // At 176 * 1.25 = 220 the glow is wider than the button's own 190.
  kit::Glow(face, kit::Gold.top.WithAlpha(0.35f), {.width = kIconSize * 1.25f});
  tournamentIcon = kit::Picture(face, Sprite(), {.width = kIconSize, .height = kIconSize});
  // Both groups hang on the face, so the reward's starting point and the hand's place follow its
  // scaling.
  _rewardOriginPosition = kit::Group(face);
  _handAnimPosTr = kit::Group(face, {.at = {30, -30}});

  tournamentTimer =
      Placed(_appearingIcon->Add<TimerRemainningTime>(), {.at = {0, kPillY}, .width = kWidth});
  // Keeps the parent of what TagPill returns, so that switching finishedText hides the whole pill
  // and not only its text.
  finishedText =
      kit::TagPill(*_appearingIcon, "Finished", {.at = {0, kPillY}, .width = kWidth}).Parent();
  finishedText->SetActive(false);

  newBadge = kit::Slab(face, kit::Pink, {.at = {0, 84}, .width = 110, .height = 56});
  kit::Label(*newBadge, "NEW", kit::TitleText(32), {.width = 96});
  kit::Pulse(*newBadge, 0.08f);

  rankPanel = kit::Slab(face, kit::Gold, {.at = {52, -50}, .width = 100, .height = 56});
  rankText = kit::Label(*rankPanel, "", kit::TitleText(34), {.width = 92});
  rankPanel->SetActive(false);
  BuildClips();
}

// Needs the pressable's face, so it runs after the parts are built. The clip names are the strings
// that the manager passes to Play. The collect clip swells to 1.25 within 0.12 s, when the landing
// sound plays, and settles at 1 by 0.5 s.
void TournamentContainerManager::BuildClips() {
  Node& face = tournamentBtn->Face();
  _containerAnimation =
      Make<Animator>()
          .Define("icon_preclaim", Clip(1.0f).Scale(face, kit::PulseKeys(0, 1.0f, 0.12f)).Loop())
          .Define(
              "icon_collect",
              Clip(0.5f)
                  .Scale(face, {{0, 1}, {0.12f, 1.25f, Ease::OutCubic}, {0.5f, 1, Ease::OutBack}})
                  .At(0.12f, [this] { Get<SFXManager>().PlayEffect("events/goal_land"); }))
          .Define("icon_idle", Clip(0.1f).Scale(face, {{0, 1}, {0.1f, 1}}));
}

}  // namespace mm
