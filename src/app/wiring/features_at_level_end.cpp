/*
 * Passes the turns of a level's end on to the managers found on the stage. Wins and losses go to
 * the tournaments, the credited level to the fans and the recorded level to the cards.
 */
#include "app/wiring/features_at_level_end.h"

#include "cards/tiers/card_manager.h"
#include "core/data/data_manager.h"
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
  // Compares by enum order: the parties are updated up to and including the guest collecting
  // stage, and no longer from here after it.
  if (fans.GetFansOnboardingStatus() <= FANS_ONBOARDING::COLLECT_GUESTS) {
    fans.UpdateAllFansParties();
  }
}

// Whether the card restore timer starts, or starts over, follows from the cards left.
void FeaturesAtLevelEnd::OnLevelRecorded(bool isSuccessful) {
  // Read from the profile at the time of the call, so the level's change to the cards must be
  // stored before.
  const int cards = _stage.Get<DataManager>().UserData().cards;
  _stage.Get<CardManager>().CheckNewCardTimer(isSuccessful, cards);
}

}  // namespace mm
