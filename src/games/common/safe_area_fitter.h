#pragma once

#include "engine/core/geometry.h"
#include "home/layout/safe_area.h"

namespace mm {

// A panel that covers exactly the part of the screen that notches and system bars leave free, and
// follows it when the screen resizes. Its parent must cover the whole canvas.
class SafeAreaFitter : public SafeArea {
 public:
  SafeAreaFitter() : SafeArea(SafeAreaRule::Plain) {}

  // What notches and bars cover now, in canvas units.
  Insets GetSafeArea() const;
};

}  // namespace mm
