#pragma once

#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class DailyChallenge;
class HomeManager;
class Image;

// Moves and dresses the home's parts; it decides nothing.
class HomeVisualManager : public Object {
 public:
  static constexpr float DC_HEADER_HEIGHT = 274;
  static constexpr float DEFAULT_HEADER_HEIGHT = 234;
  // For `ToggleHomeComponents`.
  static constexpr float kDefaultTweenTime = -1;

  void ShowHome() { SetHomeVisible(true); }
  void HideHome() { SetHomeVisible(false); }
  void TogglePartyContainer(bool toShow);
  // Slides the header, the side columns, the bottom panel and the tab bar in or out.
  Task<> ToggleHomeComponents(bool toShow, float tweenTime = kDefaultTweenTime);
  void ToggleTaskAndFansButtonAnimations(bool toShow);
  void AdjustOnVIPStateChange(bool isVipMode);
  void CheckAndAdjustOnDailyChallengeStateChange(int dcState);
  // Asks for the pictures that the deck takes in that state, ahead of the change.
  void AskAheadForDailyChallengeState(int dcState);
  void OnNextGameSliderTurnedOff() { LayOutSideColumns(); }
  void AdjustTournamentsListPadding() { LayOutSideColumns(); }
  void SetSelectedDeck(int deckId, const std::string& deckUrl);

  Ref<Image> topBar;
  Ref<Node> headerContainer, bottomContainer;
  Ref<Node> promotionsContainer, tournamentsContainer, dailyChallengeContainer;

 private:
  void OnStart() override;
  HomeManager& Home() const;
  void SetHomeVisible(bool visible);
  // Null while the daily challenge is locked.
  const DailyChallenge* CurrentDailyChallenge() const;
  bool DoesDailyChallengeIconSlide() const;
  void LayOutSideColumns();
  void SetCardsSpriteByState();
  Sprite CardsSprite(bool isDcThemeOn) const;
  void TweenHeaderAndBottomPanels(bool toShow, float seconds);
  void TweenBottomPanel(bool toShow, float seconds);
  void TweenHeaderHorizontalIcons(bool toShow);

  Sprite _defaultCardsDesignSprite;
  bool _isVisible = true;
  bool _isHomeComponentsVisible = true;
  bool _isDcThemeOn = false;
  bool _isDcOngoing = false;
};

}  // namespace mm
