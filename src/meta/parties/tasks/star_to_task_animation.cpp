/*
 * Flies a spinning star to a point, where it gives a haptic and sound effect, runs the caller's
 * callback and destroys itself. SetTarget starts the flight.
 */
#include "meta/parties/tasks/star_to_task_animation.h"

#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kFlightSeconds = 0.55f;

}  // namespace

void StarToTaskAnimation::Build() {
  SetSortOrder(kit::Order::Effects);
  Add<Trail>(44, kit::Gold.top.WithAlpha(0.7f));
  kit::Glow(*this, kit::Gold.top, {.width = 220});
  kit::Spin(kit::Picture(*this, "icons/star", {.width = 110}), kFlightSeconds);
}

void StarToTaskAnimation::SetTarget(Vec2 targetPosition, Callback<> taskButtonImpact) {
  // Stored before the flight starts, because ButtonImpact calls it without a check on arrival.
  _taskButtonImpact = std::move(taskButtonImpact);
  Get<SFXManager>().PlayStarWoosh();
  kit::FlyTo(*this, targetPosition, kFlightSeconds, -0.3f).OnComplete([this] { ButtonImpact(); });
}

void StarToTaskAnimation::ButtonImpact() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  Get<SFXManager>().PlayStarImpact();
  // Runs before Destroy, while the node that holds the callback still exists.
  _taskButtonImpact();
  Destroy();
}

}  // namespace mm
