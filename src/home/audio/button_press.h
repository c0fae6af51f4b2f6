#pragma once

#include "engine/core/object.h"

namespace mm {

/// Gives a medium pulse whenever a kit button is pressed, usable or not. The kit itself squashes
/// the button and plays its tap.
class ButtonPress : public Object {
 private:
  void OnCreate() override;
};

}  // namespace mm
