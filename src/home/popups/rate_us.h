#pragma once

#include <array>

#include "engine/scene/scene.h"

namespace mm {

// "RateUsScene": four stars or more lead to the store, fewer to a mail to support.
class RateUs : public Scene {
 public:
  static constexpr int NUM_OF_STARS = 5;

  void SliderValueChanged(float rating);
  void RatingSet();
  void OpenMail();
  void OpenStore();
  Task<> CloseScene();

 private:
  void Build() override;
  void BuildStars(Node& body);

  std::array<Ref<Node>, NUM_OF_STARS> _yellowStars;
  Ref<Node> _prompt, _rateUsButton, _tellUsWhyButton;
  int _rating = 0;
};

}  // namespace mm
