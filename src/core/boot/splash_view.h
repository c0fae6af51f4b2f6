#pragma once

#include "engine/scene/node.h"

namespace mm {

namespace kit {
class ProgressBar;
}

// The logo over a dance floor, with a loading bar. Nothing makes an entrance, since a start usually
// takes less than half a second.
class SplashView : public Node {
 public:
  // Fills the bar.
  void Finish();

 protected:
  void Build() override;

 private:
  void BuildParty();
  void BuildLogo();
  void BuildLoadingBar();

  Ref<kit::ProgressBar> _bar;
  Tween _creep;
};

}  // namespace mm
