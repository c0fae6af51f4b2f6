#include "tests/support/home_player.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/play_deck/home_play_manager.h"
#include "engine/ui/button.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr int kSettledFrames = 60;
// The two popups in which a promotion opens, by the kind of promotion.
constexpr std::array<std::string_view, 2> kGreetings{"PromotionScene", "PiggyPromotionScene"};

std::optional<std::string> ShownGreeting(const Harness& game) {
  for (const std::string_view greeting : kGreetings) {
    if (game.Sees(std::string(greeting))) return std::string(greeting);
  }
  return std::nullopt;
}

// Where to tap the shown greeting's close button; nothing while none takes a press, as while its
// purchase waits on the store or it closes by itself after one.
std::optional<Vec2> GreetingClosePoint(const Harness& game) {
  const std::optional<std::string> greeting = ShownGreeting(game);
  if (!greeting) return std::nullopt;
  for (Node* button : VisibleTargets(game.Stage(), *greeting + "/CloseButton")) {
    if (const std::optional<Vec2> point = kit::TapPointOf(*button)) return point;
  }
  return std::nullopt;
}

}  // namespace

void StartOnHome(Harness& game) {
  constexpr int kPastGuidedPlays = 5;
  game.Prefs().SetInt("onboarding_state", kPastGuidedPlays);
  game.Start();
  // Twice: what the start sets going, such as the greeting, may land only after the home has
  // first been free.
  if (!UntilHomeIsFree(game) || !UntilHomeIsFree(game)) {
    throw DriveError("the home stays locked after the start");
  }
}

bool IsHomeFree(Harness& game) {
  const Ref<HomeManager> home = game.Find<HomeManager>();
  return home && !home->IsHomeInteractionLocked() && home->CanShowPopupOnHome() &&
         home->homeInteractorsManager->CanHomeManualUnlock() &&
         !game.Find<MainSceneManager>()->IsPlayingMode() &&
         home->homePlayManager->playButtonEventTrigger->IsInteractable();
}

bool UntilHomeIsFree(Harness& game, float seconds) {
  int freeFrames = 0;
  return game.WaitFor(
      [&] {
        if (GreetingClosePoint(game)) CloseGreeting(game);
        freeFrames = IsHomeFree(game) ? freeFrames + 1 : 0;
        return freeFrames >= kSettledFrames;
      },
      seconds);
}

void CloseGreeting(Harness& game) {
  const std::optional<std::string> greeting = ShownGreeting(game);
  if (!greeting) return;
  std::optional<Vec2> close;
  game.WaitFor([&] { return !game.Sees(*greeting) || (close = GreetingClosePoint(game)); });
  if (close) game.Tap(*close);
  if (!game.WaitFor([&] { return !game.Sees(*greeting); })) {
    throw DriveError(*greeting + " stays open after its close button");
  }
}

}  // namespace mm
