/*
 * Carries an interactor's reports to the home's HomeInteractorsManager. A report on an update or a
 * turn writes currentInteractorStatus first and calls the manager second, since that call can hand
 * out the next turn before it returns. The manager is looked up through HomeManager on each call,
 * so a live home is needed.
 */
#include "home/interactors/home_interactor_component.h"

#include "home/interactors/home_interactors_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"

namespace mm {

void HomeInteractorComponent::RequestHomeAction(bool forceMoveHome) {
  // First, because the turn may begin, and even end, inside the request.
  currentInteractorStatus = InteractorStatus::Pending;
  Interactors().OnPendingInteractorComponentRequest(*this, forceMoveHome);
}

void HomeInteractorComponent::InitComponent() { Interactors().OnCompInitiatedDone(*this); }

void HomeInteractorComponent::UpdateInteractionComponent() {
  // Updating is also the initial value, so an update that arrives before the first report or
  // processing phase does nothing.
  if (currentInteractorStatus == InteractorStatus::Updating) return;
  currentInteractorStatus = InteractorStatus::Updating;
  UpdateByPartiesMode();
}

void HomeInteractorComponent::HomeActionResolved() {
  currentInteractorStatus = InteractorStatus::Resolved;
  Interactors().OnPendingInteractorComponentResolved(*this);
}

void HomeInteractorComponent::DoneProccessingWithNoAction() {
  currentInteractorStatus = InteractorStatus::Resolved;
  Interactors().OnInteractorDoneWithNoAction(*this);
}

void HomeInteractorComponent::AddToHomesInteractorsList() {
  Interactors().AddInteractorToList(*this);
}

void HomeInteractorComponent::RemoveFromHomesInteractorsList() {
  Interactors().RemoveInteractorFromList(*this);
}

PlatformMode HomeInteractorComponent::CurrentPlatformMode() const {
  return Interactors().platformModeManager->CurrentMode();
}

void HomeInteractorComponent::OnDestroy() {
  // When the home itself has gone there is no list left to leave, and Interactors() would have
  // nothing to dereference.
  if (Find<HomeManager>().IsAlive()) RemoveFromHomesInteractorsList();
}

HomeManager& HomeInteractorComponent::Home() const { return *Find<HomeManager>(); }

HomeInteractorsManager& HomeInteractorComponent::Interactors() const {
  return *Home().homeInteractorsManager;
}

// Replaces the base's update along with its Updating check, so a repeated call does the work
// again.
void HomeInteractorModeRelatedComponent::UpdateInteractionComponent() {
  switch (CurrentPlatformMode()) {
    case PlatformMode::Parties:
      return UpdateByPartiesMode();
    case PlatformMode::VIP:
      return UpdateByVIPMode();
    case PlatformMode::Stars:
      return UpdateByEOCMode();
  }
}

}  // namespace mm
