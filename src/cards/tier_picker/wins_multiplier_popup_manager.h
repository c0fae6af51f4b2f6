#pragma once

#include "engine/scene/scene.h"

namespace mm {

class Text;

// The popup in which the player picks the card tier that the next levels are played with.
class WinsMultiplierPopupManager : public Scene {
 public:
  static constexpr const char* kSceneName = "WinsMultiplierScene";

  // Closing the popup then ends the home's onboarding step.
  void SetOnBoarding(bool isFirstOnboarding);
  void PlayPressed();
  Task<> CloseScene();

 protected:
  void Build() override;

 private:
  void BuildTerms(Node& parent);
  void SetSelectedTier(int type);
  void SetCostData(int cost);

  Ref<Node> _frame, _cardCostObject, _playButton;
  Ref<Text> _cardCost, _rewards, _terms;
  int _selectedCardType = 0;
  bool _isOnBoarding = false;
};

}  // namespace mm
