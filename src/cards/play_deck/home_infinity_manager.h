#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Text;
class TimerRemainningTime;

// The badge and the countdown that the deck wears while cards are unlimited.
class HomeInfinityManager : public Node {
 public:
  HomeInfinityManager(Vec2 badgePosition, Vec2 timerPosition)
      : _badgePosition(badgePosition), _timerPosition(timerPosition) {}

  // When the time is up, `updateCards` is called once, as (onPlay false, forceUpdate true).
  void SetTimer(float time, Callback<bool, bool> updateCards);
  // The size of the reward that Appear announces.
  void SetRewardTime(int seconds);
  void Appear();
  // "2h" above an hour, else "45m"; both rounded down.
  static std::string GetHoursOrMinutesBySeconds(int seconds);

 protected:
  void Build() override;

 private:
  void TimerEnded();

  Vec2 _badgePosition, _timerPosition;
  Ref<Node> _badge, _announcement;
  Ref<TimerRemainningTime> _timer;
  Ref<Text> _rewardTime;
  Callback<bool, bool> _updateCardsOnHome;
  Tween _announcing;
};

}  // namespace mm
