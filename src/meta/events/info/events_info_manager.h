#pragma once

#include "engine/core/event.h"
#include "engine/scene/scene.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Image;

// "EventsInfoScene": an event's big poster, which says how it is played and what it pays.
class EventsInfoManager : public Scene {
 public:
  void SetData(const TournamentPtr& tournament, bool isOnboarding);
  Task<> OnCloseButtonPressed();

  Event<> OnboardingClosed;

 private:
  void Build() override;
  void OnPopupClosed();

  Ref<Image> posterImg;
  bool _isOnboarding = false;
};

}  // namespace mm
