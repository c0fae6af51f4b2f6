/*
 * Adds the daily challenge's own views to a level: the timer in the HUD and the panel on the fail
 * popup. The HUD view needs a challenge that is still running, while the fail panel asks only for
 * the manager.
 */
#include "meta/daily_challenge/views/daily_challenge_level_views.h"

#include "core/data/data_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "meta/daily_challenge/views/daily_challenge_fail_object.h"
#include "meta/daily_challenge/views/daily_challenge_games_hud_view.h"

namespace mm {

Ref<HudAddition> DailyChallengeLevelViews::AddToHud(Node& bar) {
  const DailyChallenge* challenge = bar.Get<DataManager>().OngoingDailyChallenge();
  // A null result means that there is no ongoing challenge and that nothing was added to the bar.
  if (!challenge) return nullptr;
  auto& view = bar.Add<DailyChallengeGamesHudView>();
  view.SetDcData(bar.Get<DataManager>().dailyChallengeManager->GetDailyChallengeTimer(),
                 challenge->GetTotalDuration());
  // The returned reference points at the view's HudAddition side but carries the node's own
  // lifetime.
  return {view, view.Lifetime()};
}

// The level was one of the challenge's, which may have ended meanwhile; the panel still shows it.
void DailyChallengeLevelViews::AddFailPanel(Node& popup) {
  const auto& manager = popup.Get<DataManager>().dailyChallengeManager;
  if (!manager) return;
  popup.Add<DailyChallengeFailObject>().SetData(manager->GetCurrentDailyChallenge());
}

}  // namespace mm
