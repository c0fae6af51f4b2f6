#pragma once

#include "core/data/platform_mode.h"
#include "engine/scene/node.h"

namespace mm {

class HomeInteractorsManager;
class HomeManager;

// A feature that takes the home over now and then, in turn with the others.
//
// It sets `_priority` in `OnCreate` and calls the base. In `InitComponent`, and at every update,
// it reports exactly once: `DoneProccessingWithNoAction` or `RequestHomeAction`. Given its turn in
// `ExecuteHomeAction`, it ends it with `HomeActionResolved`. One missing report locks the home.
class HomeInteractorComponent : public Node {
 public:
  enum class InteractorStatus { Updating, Processing, Pending, Resolving, Resolved };

  // Lower numbers run first. Those that share a number must never wait at the same time.
  static constexpr int SOCIAL_ONBOARDING = 1;
  static constexpr int UPDATES_PRIORITY = 5;
  static constexpr int MODES_PRIORITY = 60;
  static constexpr int VIP_PRIORITY = 70;
  static constexpr int PARTY_PRIORITY = 70;
  static constexpr int END_OF_CONTENT_PRIORITY = 70;
  static constexpr int DAILY_CHALLENGE_PRIORITY = 74;
  static constexpr int PACKS_MANAGER_PRIORITY = 75;
  static constexpr int POPUPS_PRIORITY = 76;
  static constexpr int TOURNAMENTS = 77;
  static constexpr int USER_AVATAR = 80;
  static constexpr int PROMOTIONS_PRIORITY = 100;
  static constexpr int ONBOARDING_PRIORITY = 900;
  static constexpr int SHOW_AD = 1000;

  // With `forceMoveHome` the pager is brought to the home before the turn begins.
  virtual void RequestHomeAction(bool forceMoveHome);
  // The base reports that this interactor is ready; call it last.
  virtual void InitComponent();
  virtual void UpdateInteractionComponent();
  // The update's work; plain interactors get it in every mode.
  virtual void UpdateByPartiesMode() { DoneProccessingWithNoAction(); }
  virtual void ExecuteHomeAction() { currentInteractorStatus = InteractorStatus::Resolving; }
  virtual void HomeActionResolved();
  void DoneProccessingWithNoAction();

  void AddToHomesInteractorsList();
  void RemoveFromHomesInteractorsList();
  PlatformMode CurrentPlatformMode() const;
  int Priority() const { return _priority; }

  InteractorStatus currentInteractorStatus = InteractorStatus::Updating;

 protected:
  void OnCreate() override { AddToHomesInteractorsList(); }
  void OnDestroy() override;
  HomeManager& Home() const;
  HomeInteractorsManager& Interactors() const;

  int _priority = 0;
};

// An interactor whose update depends on the mode that the home shows.
class HomeInteractorModeRelatedComponent : public HomeInteractorComponent {
 public:
  void UpdateInteractionComponent() override;
  virtual void UpdateByEOCMode() = 0;
  virtual void UpdateByVIPMode() = 0;
};

}  // namespace mm
