/*
 * Picks the bubble's words for a tournament message; types other than the two handled leave the
 * words as they are.
 */
#include "meta/events/messages/tournament_container_message_view.h"

#include "meta/events/tournaments/tournament.h"

namespace mm {

void TournamentContainerMessageView::ShowMessage(const Tournament* tournament,
                                                 TOURNAMENT_MESSAGE messageType) {
  if (!tournament) return;
  if (messageType == TOURNAMENT_MESSAGE::TOP_PLACE) {
    // With rank 3 the bubble says "You're #3".
    Words().SetText(EventMessagesData::TopPlace +
                    (tournament->rank ? std::to_string(*tournament->rank) : ""));
  } else if (messageType == TOURNAMENT_MESSAGE::NO_REWARD) {
    Words().SetText(EventMessagesData::NoReward);
  }
}

}  // namespace mm
