#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "home/audio/generic_sfx_manager.h"

namespace mm {

class ClaimEventReward;
class Image;
struct Tournament;

// The sounds of the end of a week.
class WeekEndedSfxManager : public GenericSfxManager {
 public:
  void PlayUpgradeSfx() { PlayEffect("vip_board/welcome_upgrade"); }
  void PlayNoUpgradeSfx() { PlayEffect("vip_board/welcome_no_upgrade"); }
};

// The place and the lounge of a week that is over.
class WeekEndedPopup : public Node {
 public:
  static constexpr int kTopPlaces = 3;
  static constexpr int kPlaces = 20;
  static constexpr int kLounges = 3;

  explicit WeekEndedPopup(bool isTopThree) : _isTopThree(isTopThree) {}

  void SetData(std::optional<int> place, std::optional<int> loungeId);
  void SetPlaceImage(std::optional<int> place);
  void SetLoungeNumber(std::optional<int> loungeId);

 private:
  void Build() override;

  bool _isTopThree;
  Ref<Image> _loungeImage, _placeImage, _firstSuffix, _secondSuffix;
  Ref<Animator> _animator;
};

// "VipWeekEnded": the week's place, its lounge and its prize, on the home.
class VipWeekEnded : public Scene {
 public:
  void SetVipWeekData(const Tournament& week);

 private:
  void Build() override;
  void Close();

  Ref<ClaimEventReward> _claimEventReward;
  Ref<Node> _popupContainer;
  Ref<WeekEndedSfxManager> _sfxManager;
  bool _isClosing = false;
};

}  // namespace mm
