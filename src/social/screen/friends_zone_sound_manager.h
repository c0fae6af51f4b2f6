#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace mm {

class AudioSource;

// The friends zone's sounds, on one source of its own that follows the sound-effects setting.
// "Stop" silences what plays; a one-shot plays over it; the others replace the source's clip.
class FriendsZoneSoundManager : public Object {
 public:
  void PlayCardErase() { StopAndOneShot("friends/card_erase"); }
  void PlayAcceptFriendRequest() { OneShot("friends/accept_request"); }
  void PlayGenericTap() { StopAndOneShot("friends/generic_tap"); }
  void PlayCollectRegularGift() { Replace("friends/collect_regular"); }
  void PlayCollectSilverGift() { Replace("friends/collect_silver"); }
  void PlayCollectGoldGift() { Replace("friends/collect_gold"); }
  void PlayCollectDiamondGift() { Replace("friends/collect_diamond"); }
  void PlayActionDisabled() { OneShot("friends/action_disabled"); }

  void PlayGiftSelectionTap() { OneShot("friends/gift_selection_tap"); }
  // The friends list and the friend profile each have their own send sounds.
  void PlaySendGiftRegular(bool isTabRelated) { Replace(SendSound("regular", isTabRelated)); }
  void PlaySendGiftSilver(bool isTabRelated) { Replace(SendSound("silver", isTabRelated)); }
  void PlaySendGiftGold(bool isTabRelated) { Replace(SendSound("gold", isTabRelated)); }
  void PlaySendGiftDiamond(bool isTabRelated) { Replace(SendSound("diamond", isTabRelated)); }
  void PlayGiftDisable() { OneShot("friends/gift_disable"); }

  void PlayChooseGameWhooshIn() { Replace("friends/choose_game_whoosh"); }
  void PlayGameSelected() { Replace("friends/game_selected"); }

  void PlayOpenRoundScreen() { Replace("friends/open_round"); }
  void PlayDrawRoundScreen() { Replace("friends/draw_round"); }
  void PlayWinRoundScreen() { Replace("friends/win_round"); }
  void PlayLoseRoundScreen() { Replace("friends/lose_round"); }
  void PlayOpponentNotPlayedRoundScreen() { Replace("friends/opponent_not_played"); }
  void PlayRegularOutRoundScreen() { Replace("friends/round_out"); }

  void StopSound();
  void ToggleSource(bool mute);
  bool IsMuted() const;
  // The clip that the source holds, for the last "replace" sound.
  std::string CurrentClip() const;

 private:
  void OnCreate() override;
  static std::string SendSound(const std::string& type, bool isTabRelated);
  void OneShot(const std::string& clip);
  void StopAndOneShot(const std::string& clip);
  void Replace(const std::string& clip);

  Ref<AudioSource> _audioSource;
};

}  // namespace mm
