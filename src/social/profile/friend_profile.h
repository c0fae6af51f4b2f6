/*
 * Declares the profile view that adds two score texts, a gift button and a challenge button to the
 * base profile, and routes the base's close click to its own close method.
 */
#pragma once

#include "social/profile/base_profile.h"

namespace mm {

class Animator;
class FriendChallengeButtonManager;
class FriendGiftButtonManager;

// A friend's profile: the head-to-head score, a gift and a challenge.
class FriendProfile : public BaseProfile {
 public:
  void SetProfileData(const SocialUser& socialUser) override;
  void CloseFriendProfile();
  // Both accessors dereference without a test, so call them only while the two button managers are
  // set.
  FriendGiftButtonManager& GiftButton() const { return *_giftButtonManager; }
  FriendChallengeButtonManager& ChallengeButton() const {
    return *_friendProfileChallengeButtonManager;
  }

  Event<> GiftSent;

 private:
  void BuildBody(kit::PopupBody& popup) override;
  void OnCloseClicked() override { CloseFriendProfile(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnGiftSent();

  Ref<Text> myScore, opponentScore;
  Ref<FriendGiftButtonManager> _giftButtonManager;
  Ref<FriendChallengeButtonManager> _friendProfileChallengeButtonManager;
  Ref<Animator> _animator;
};

}  // namespace mm
