#pragma once

#include <map>
#include <string>

#include "engine/audio/audio_source.h"

namespace mm::connect_dots {

// The sounds of the board; art/sounds/connect_dots.score holds their notes. The TileMisc
// sounds, bumps, whooshes and taps may overlap themselves; any other starts over when played again.
class DuvireDizo_SoundManager : public Object {
 public:
  enum class Misc { ComboText = 0, ComboFirecracker = 1, TopComboText = 3 };
  enum class Generic { Collect = 0, LineFirecracker = 1, CrossFirecracker = 2 };
  enum class TileMisc { SquareClosed = 0, SquareCollected = 1, FirstDot = 2 };

  void PlayMiscSFX(Misc sound);
  void PlayGenericSFX(Generic sound);
  void PlayTileMiscSFX(TileMisc sound);
  void PlayTileBumpSFX();
  void PlayTileWhooshSFX();
  // A step of the chain, forwards or back: one of the taps at random.
  void PlayGenericTapSFX();
  void StartSelectLoop() { tileSelectedLoopSFX->Play(); }
  void StopSelectedLoop() { tileSelectedLoopSFX->Stop(); }
  void StartLaserLoop() { laserIdleLoopSFX->Play(); }
  void StopLaserLoop() { laserIdleLoopSFX->Stop(); }

  // Silent unless the amount is 1, 2, 3, 4 or 6.
  void PlayPhotoSFX(int amount);
  void PlayPhotoHitSFX() { Play("photo_hit"); }

  void PlayPinata_ExplodeSFX() { Play("pinata_explode"); }
  void PlayPinata_whooshHitSFX() { Play("pinata_whoosh"); }

  // A box reaches step 2, 3 or 4, and a layer of its wrapping comes off; at step 5 it turns its
  // tiles multicolour.
  void PlayGiftBox_RemoveLayer1SFX() { Play("gift_layer_1"); }
  void PlayGiftBox_RemoveLayer2SFX() { Play("gift_layer_2"); }
  void PlayGiftBox_RemoveLayer3SFX() { Play("gift_layer_3"); }
  void PlayGiftBox_MultiColorTransformSFX() { Play("gift_transform"); }
  void PlayGiftBox_OpenBoxSFX() { Play("gift_open"); }
  void PlayGiftBox_NewAppearSFX() { Play("gift_appear"); }
  void PlayGiftBox_MultiColorFlySFX() { Play("bottle_fly"); }

  // A chain passes a charge whose stage is 0, 1, 2 or 3 before it rises.
  void PlayCharge_TileCharge_1SFX() { Play("charge_1"); }
  void PlayCharge_TileCharge_2SFX() { Play("charge_2"); }
  void PlayCharge_TileCharge_3SFX() { Play("charge_3"); }
  void PlayCharge_TileCharge_4SFX() { Play("charge_4"); }
  void PlayCharge_Explosion() { Play("charge_explode"); }
  void PlayCharge_Respawn() { Play("charge_respawn"); }

 private:
  void Build() override;
  void Play(const std::string& name);
  void Restart(const Sound& sound);

  Ref<AudioSource> tileSelectedLoopSFX, laserIdleLoopSFX;
  std::map<Sound, Ref<AudioSource>> _sources;
};

}  // namespace mm::connect_dots
