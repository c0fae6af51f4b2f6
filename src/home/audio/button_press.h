#pragma once

#include "engine/core/object.h"

namespace mm {

// Gives a medium pulse whenever a kit button is pressed, usable or not, and the tap that an
// unusable one does not play itself.
class ButtonPress : public Object {
 private:
  void OnCreate() override;
};

}  // namespace mm
