/*
 * A base that owns one audio source, and small subclasses that each name the clips of one scene.
 * Their methods only pass a clip name to `PlayEffect`, which checks the sound setting before it
 * plays.
 */
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"

namespace mm {

class AudioSource;

// The base of a scene's own small sound player, which falls silent with the scene:
// `Make<ChatSfxManager>()`.
class GenericSfxManager : public Object {
 public:
  void PlayEffect(const Sound& clip);

 protected:
  void Build() override;

 private:
  // Made in `Build`, so nothing can be played before that has run.
  Ref<AudioSource> _audioSource;
};

class GiftSfxManager : public GenericSfxManager {
 public:
  void PlayOneItem() { PlayEffect("scenes/gift_one_item"); }
  void PlaySixItems() { PlayEffect("scenes/gift_six_items"); }
  void PlaySevenItems() { PlayEffect("scenes/gift_seven_items"); }
};

class ChatSfxManager : public GenericSfxManager {
 public:
  void PlayPopCharacter() { PlayEffect("scenes/chat_pop"); }
};

class EndOfPartySfxManager : public GenericSfxManager {
 public:
  void PlayEndOfParty() { PlayEffect("scenes/end_of_party"); }
};

class InviteFirstGuestsSfxManager : public GenericSfxManager {
 public:
  void PlayTapSfx() { PlayEffect("scenes/invite_tap"); }
  void PlayProgressBarSfx() { PlayEffect("scenes/invite_progress"); }
  // The same clip as `SFXManager::PlayInviteSent`, but from this object's own source.
  void PlayInviteSentSfx() { PlayEffect("fans/invite_sent"); }
};

class StartPartySfxManager : public GenericSfxManager {
 public:
  void PlayEnvelopeSfx() { PlayEffect("scenes/envelope"); }
};

class PurchaseSuccessSfxManager : public GenericSfxManager {
 public:
  void PlayShowScreen() { PlayEffect("scenes/purchase_success"); }
};

}  // namespace mm
