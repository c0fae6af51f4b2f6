#pragma once

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "meta/events/tournaments/tournament.h"
#include "meta/vip_board/popups/popups_service.h"

namespace mm {

class GenericSfxManager;
class VipWelcome;

// The curtains that fall on one lounge and rise on the next.
class TransitionClip : public Node {
 public:
  static constexpr float kLength = 3.2f;
  static constexpr float kRevealAt = 2.2f;

  TransitionClip(VipWelcome& welcome, int nextLounge)
      : _vipWelcome(welcome), _nextLounge(nextLounge) {}

  void StartAnimation() { _animator->SetTrigger("start"); }

  // Called by the animation.
  void PlayOpenCurtainSfx();
  void PlayCloseCurtainSfx();
  void PlayDoorSfx();
  void InvokeShowNewBoard() { ShowNewBoard.Raise(); }
  void AnimationFinished() { AnimationDone.Raise(); }

  Event<> AnimationDone;
  Event<> ShowNewBoard;

 private:
  void Build() override;

  Ref<VipWelcome> _vipWelcome;
  int _nextLounge;
  Ref<Animator> _animator;
};

// The welcome of a new week: how the last one ended and, for its top three, the move up.
class VipWelcome : public VipPopup {
 public:
  static constexpr int kTopPlaces = 3;
  static constexpr int kLounges = 3;

  void SetCallback(Callback<> callback) override { PlayAppearDiscoball = std::move(callback); }
  void ClosePopup() override;
  void ShowNewBoard();
  void PlaySound(const Sound& sound);
  bool HasLoungeChange() const { return static_cast<bool>(_transition); }

 private:
  void Build() override;
  void OnStart() override;
  void BuildResult(const Tournament& previous);
  void Finish();

  TournamentPtr prevTournament;
  Ref<Node> _popupContainer;
  std::vector<Ref<Node>> _objectsToHide;
  Ref<TransitionClip> _transition;
  Ref<Button> _closeButton;
  Ref<GenericSfxManager> _audioSource;
  Callback<> PlayAppearDiscoball;
};

}  // namespace mm
