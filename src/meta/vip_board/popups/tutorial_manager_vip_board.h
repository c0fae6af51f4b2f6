#pragma once

#include <vector>

#include "meta/vip_board/popups/popups_service.h"

namespace mm {

// The first visit's tutorial: three steps, each a message, the last two with a light on what
// they speak of.
class TutorialManagerVIPBoard : public VipPopup {
 public:
  enum class TutorialSteps { Step1 = 1, Step2 = 2, Step3 = 3, End = 4 };
  static constexpr int kStepCount = 3;
  static constexpr int kHighlightBlinks = 10;

  void SetCallback(Callback<> callback) override { PlayAppearDiscoball = std::move(callback); }
  void NextStep() { SetCurrentStep(static_cast<TutorialSteps>(Index + 1)); }
  TutorialSteps CurrentStep() const { return _CurrentStep; }

  int Index = 1;
  Event<int> OnboardingStep;

 private:
  void Build() override;
  void OnStart() override;
  void OnDestroy() override;
  void SetCurrentStep(TutorialSteps step);
  void StartStep(int step);
  Node& BuildStep(int step, const std::string& message);

  std::vector<Ref<Node>> _steps, _messages, _tilesToHighlight;
  TutorialSteps _CurrentStep = TutorialSteps::Step1;
  Callback<> PlayAppearDiscoball;
};

}  // namespace mm
