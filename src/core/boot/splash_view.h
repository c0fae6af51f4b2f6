#pragma once

#include "engine/scene/node.h"

namespace mm {

namespace kit {
class ProgressBar;
}

// The logo over a dance floor, with a loading bar.
class SplashView : public Node {
 public:
  // Fills the bar. It takes long enough for the logo to land, however quick start-up was.
  Task<> Finish();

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
