#pragma once

#include <array>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace mm {

class Animator;
class Image;
class Text;

// One day of the weekly streak in the daily challenge's popup.
class DcCardPrefab : public Node {
 public:
  static constexpr Vec2 kSize{118, 144};

  // `currentDay` is the streak's day index, for telling today's card.
  void SetCardData(int dayNumber, int state, float delay, int currentDay);
  int Day() const { return _day; }
  bool IsToday() const { return _isToday; }
  int State() const { return _currentState; }

 private:
  void Build() override;
  void OnCreate() override;
  void Enlarge();
  void SetArt(int spriteIndex);

  Ref<Text> dayText;
  Ref<Image> cardStateImage, checkImage;
  // Waiting, the current day, failed.
  std::array<Sprite, 3> cardsStateSprites{"daily/day_card", "daily/day_card_current",
                                          "daily/day_card_failed"};
  // Light letters on the coloured cards of today and of a lost day.
  TextStyle currentDayMaterial, failedMaterial;
  Ref<Animator> _animator;
  Sprite _normalImageState;
  int _currentState = 0;
  int _enlargedFontSize = 66;
  int _day = 0;
  bool _isToday = false;
};

}  // namespace mm
