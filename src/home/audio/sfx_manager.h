/*
 * A catalogue of named sounds over three ways of playing them. Most methods hand a clip name to
 * `PlayEffect`, whose sounds may overlap; the daily challenge's states go through `PlayDcState`,
 * where a new clip replaces the last; `PlayFocusedEffect` also lowers the home music. None of them
 * checks the sound setting, since `OnCreate` installs a mute rule for that.
 */
#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace mm {

class AudioSource;

// The one player of interface sounds: `Get<SFXManager>()`. It also makes every effect of the app
// obey the player's setting.
class SFXManager : public Object {
 public:
  // Overlaps whatever else plays.
  void PlayEffect(const Sound& clip);
  // Turns the home music down to `requiredMusicVolume` while the clip plays.
  void PlayFocusedEffect(const Sound& clip, float requiredMusicVolume, float fadingLength);
  void StopCurrentFocusedEffect() { StopEffect(); }
  // Stops the source of the focused clip only. The daily challenge's source plays on, and the fade
  // that brings the home music back still runs.
  void StopEffect();
  // To be called once the stored setting has been flipped.
  void ToggleSfx(bool mute) { MuteToggled.Raise(mute); }

  // Carries the `mute` value given to `ToggleSfx`, which does not change the stored setting
  // itself. A listener that reads the setting sees the new value only if the caller has flipped it
  // first.
  Event<bool> MuteToggled;

  // `ButtonPress` plays this for a press on a button that is not interactable.
  void PlayGenericTap() { PlayEffect("ui/generic_tap"); }
  void PlayLockedTap() { PlayEffect("ui/locked_tap"); }
  void PlayPurchaseTap() { PlayEffect("ui/purchase_tap"); }
  void PlayOnCardsTap() { PlayEffect("ui/cards_tap"); }
  void PlayOnCardsRelease() { PlayEffect("ui/cards_release"); }
  void PlayOnNewGameOneCard() { PlayEffect("ui/new_game_one_card"); }
  void PlayOnNewGameFourCard() { PlayEffect("ui/new_game_four_cards"); }
  void PlayOnMenuClick() { PlayEffect("ui/menu_click"); }
  void PlayOnGameHudInit() { PlayEffect("ui/games_hud_init"); }
  void PlayEolFailAppear() { PlayEffect("ui/fail_appear"); }
  void PlayEolFailDisappear() { PlayEffect("ui/fail_disappear"); }
  void PlayCurtainOpen() { PlayEffect("ui/curtain_open"); }
  void PlayCurtainClose() { PlayEffect("ui/curtain_close"); }
  void PlaySelectDeck() { PlayEffect("ui/select_deck"); }
  void PlayCompleteBoosterSfx() { PlayEffect("ui/complete_booster"); }

  void PlayInviteSent() { PlayEffect("fans/invite_sent"); }
  void PlayLivePartyLoop() { PlayEffect("fans/live_party_loop"); }
  void PlayNewFansOne() { PlayEffect("fans/new_fans_one"); }
  void PlayNewFansTwo() { PlayEffect("fans/new_fans_two"); }
  void PlayOneRankUp() { PlayEffect("fans/one_rank_up"); }
  // The clip is named after ranks, unlike the method.
  void PlayBadgesPopup() { PlayEffect("fans/ranks_up"); }
  void PlaySpeedupBoost() { PlayEffect("fans/speedup_boost"); }
  void PlaySquadMemberBoost() { PlayEffect("fans/squad_member_boost"); }
  void PlayStarParty() { PlayEffect("fans/star_party"); }
  void PlayWeekOver() { PlayEffect("fans/week_over"); }

  void PlayBoosterAppear() { PlayEffect("rewards/booster_appear"); }
  void PlayBoosterFly() { PlayEffect("rewards/booster_flying"); }
  void PlayBoosterHit() { PlayEffect("rewards/booster_hit"); }
  void PlayPackAppear() { PlayEffect("rewards/pack_appear"); }
  void PlayPackFly() { PlayEffect("rewards/pack_flying"); }
  void PlayPackHit() { PlayEffect("rewards/pack_hit"); }
  void PlayDeckShuffle() { PlayEffect("rewards/deck_shuffle"); }
  void PlayStarWoosh() { PlayEffect("rewards/star_woosh"); }
  void PlayStarImpact() { PlayEffect("rewards/star_impact"); }
  void PlayCompleteTask() { PlayEffect("rewards/complete_task"); }
  // `StarsBalanceManager` starts this right after the twinkle, and the two sound together.
  void PlayStarLaunch() { PlayEffect("rewards/star_launch"); }
  void PlayStarTwinkle() { PlayEffect("rewards/star_twinkle"); }

  void PlayLevelUpUnlock() { PlayEffect("rewards/level_up_unlock"); }
  void PlayLevelUpReward() { PlayEffect("rewards/level_up_reward"); }
  void PlayCloseLevelUpPopup() { PlayEffect("rewards/level_up_close"); }
  void PlayHitBadgeAnimation() { PlayEffect("rewards/badge_hit"); }

  // The sounds of the daily challenge's states cut each other off.
  void PlayDcCardCollect() { PlayDcState("daily/card_collect"); }
  void PlayDcClaimGift() { PlayDcState("daily/claim_gift"); }
  void PlayDcStateTransition() { PlayDcState("daily/state_transition"); }
  void PlayDcReadyState() { PlayDcState("daily/ready_state"); }
  void PlayDcRunningState() { PlayDcState("daily/running_state"); }
  void PlayDcWinState() { PlayDcState("daily/win_state"); }
  void PlayDcFailState() { PlayDcState("daily/fail_state"); }
  void PlayDcTimesUpTransition() { PlayDcState("daily/times_up"); }
  void PlayDcPopupDisappear() { PlayDcState("daily/popup_disappear"); }
  // The final two results use `PlayEffect`, so they neither cut off a state's sound nor are cut
  // off by the next one.
  void PlayDcCompleted() { PlayEffect("daily/challenge_completed"); }
  void PlayDcFailed() { PlayEffect("daily/challenge_failed"); }

 private:
  void OnCreate() override;
  void PlayDcState(const Sound& clip);

  // The first plays focused clips and the second the daily challenge's states. They are kept apart
  // so that stopping one leaves the other alone. Both are made in `OnCreate`.
  Ref<AudioSource> _sfxAudioSource, _dcAudioSource;
};

}  // namespace mm
