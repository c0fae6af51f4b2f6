/*
 * Reads the display's insets on each call and keeps no copy.
 */
#include "games/common/safe_area_fitter.h"

#include "engine/scene/display.h"

namespace mm {

Insets SafeAreaFitter::GetSafeArea() const { return Display().SafeInsets(); }

}  // namespace mm
