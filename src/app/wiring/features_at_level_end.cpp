#include "app/wiring/features_at_level_end.h"

#include "engine/scene/node.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/parties/fans/party_fans_manager.h"

namespace mm {

void FeaturesAtLevelEnd::OnLevelWon(int gameID, int cardType, int discoballs, int score) {
  _stage.Get<TournamentManager>().UpdateTournamentsOnEndLevel(gameID, cardType, discoballs, score);
}

void FeaturesAtLevelEnd::OnLevelLost(int gameID, int cardType) {
  _stage.Get<TournamentManager>().UpdateTournamentsOnLevelFail(gameID, cardType);
}

void FeaturesAtLevelEnd::OnLevelCredited() {
  auto& fans = _stage.Get<PartyFansManager>();
  if (fans.GetFansOnboardingStatus() <= FANS_ONBOARDING::COLLECT_GUESTS) {
    fans.UpdateAllFansParties();
  }
}

}  // namespace mm
