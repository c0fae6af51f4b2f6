/*
 * Covers its parent with a dimmer and spins an icon on it, frame by frame.
 */
#include "home/widgets/loader_object_manager.h"

#include "kit/kit.h"

namespace mm {
namespace {

// A full turn takes 360 / 300 = 1.2 seconds.
constexpr float kDegreesPerSecond = -300;

}  // namespace

void LoaderObjectManager::Build() {
  Stretch();
  kit::Dimmer(*this);
  _mainIcon = kit::Picture(*this, "widgets/loader");
}

void LoaderObjectManager::Update() {
  // Unscaled time keeps the icon turning even when game time is slowed or stopped.
  _mainIcon->SetRotation(_mainIcon->Rotation() + kDegreesPerSecond * Time().unscaledDelta);
}

}  // namespace mm
