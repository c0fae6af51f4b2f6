#include "games/common/safe_area_fitter.h"

#include "engine/scene/display.h"

namespace mm {
namespace {

bool SameInsets(const Insets& a, const Insets& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

}  // namespace

Insets SafeAreaFitter::GetSafeArea() const { return Display().SafeInsets(); }

void SafeAreaFitter::OnStart() {
  Fit();
  Display().Resized.Subscribe(*this, &SafeAreaFitter::Fit);
}

void SafeAreaFitter::Fit() {
  const Insets safeArea = GetSafeArea();
  if (_lastSafeArea && SameInsets(*_lastSafeArea, safeArea)) return;
  _lastSafeArea = safeArea;
  Stretch(safeArea);
}

}  // namespace mm
