/*
 * Answers the platform mode by asking the tournament and promotion managers on the stage, with no
 * state of its own. A VIP tournament counts as present when the tournament manager returns a
 * non-null one.
 */
#include "app/wiring/live_events_of_modes.h"

#include "engine/scene/node.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {

bool LiveEventsOfModes::HasVipTournament() const {
  return _stage.Get<TournamentManager>().GetVipTournament() != nullptr;
}

void LiveEventsOfModes::StartNewVipAfterPartyComplete() {
  _stage.Get<TournamentManager>().StartNewVipAfterPartyComplete();
}

PromotionList LiveEventsOfModes::GetRegularPromotions() const {
  return _stage.Get<PromotionManager>().GetRegularPromotions();
}

void LiveEventsOfModes::PlatformModeChanged() {
  _stage.Get<PromotionManager>().PlatformModeChanged();
}

}  // namespace mm
