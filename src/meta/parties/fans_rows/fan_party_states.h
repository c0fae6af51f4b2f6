#pragma once

#include "kit/buttons.h"
#include "kit/widgets.h"

// The views of a fan party's panel, one for each state. OpenedParty drives them.
namespace mm {

class TimerRemainningTime;
struct FansParty;

// Where the middle of the row's picture lies, seen from the panel.
inline constexpr float kPartyPictureY = 432;

class AvailableParty : public Node {
 public:
  Ref<kit::PushButton> button;

 private:
  void Build() override;
  void OnEnable() override;
};

class Inviting : public Node {
 public:
  void SetTime(float secondsLeft, float totalSeconds);
  void SetBoosted(bool boosted);
  // Sparks race along the filled part of the bar.
  void PlayBoostParticles();

 private:
  void Build() override;

  Ref<kit::ProgressBar> _slider;
  Ref<Image> _envelope;
  Ref<Text> _time;
  bool _isBoosted = false;
};

class Startparty : public Node {
 public:
  Ref<kit::PushButton> button;

 private:
  void Build() override;
  void OnEnable() override;
};

class LiveParty : public Node {
 public:
  void SetLivePartyData(const FansParty& party);

 private:
  void Build() override;
  void OnEnable() override;

  Ref<kit::ProgressBar> _slider;
  Ref<TimerRemainningTime> _countdown;
  Ref<Text> _reward;
  Ref<Animator> _animator;
};

class CollectFansView : public Node {
 public:
  void SetReward(int reward);

  Ref<kit::PushButton> button;

 private:
  void Build() override;
  void OnEnable() override;

  Ref<Node> _crowd;
  Ref<Text> _newFans;
};

}  // namespace mm
