/*
 * Turns hop and cube numbers into list indexes and hands them to PlayFrom, which drops an index
 * outside its list.
 */
#include "meta/vip_board/board/sfx_bridge.h"

#include "platform/random.h"

namespace mm {

// Three cube clips exist, so an index outside 0 to 2 plays nothing.
void SFXBridge::PlayCubeSfx(int index) { PlayFrom(_cubeSfx, index); }

// The last clip of a list marks the landing.
void SFXBridge::PlayRegularTileSfx(int remaining) {
  if (remaining == 1) PlayFrom(_regularTile, static_cast<int>(_regularTile.size()) - 1);
  PlayFrom(_regularTile, GetRandomTileSfx(static_cast<int>(_regularTile.size())));
}

std::vector<Sound> SFXBridge::DashClips() {
  std::vector<Sound> clips;
  for (int step = 1; step <= kDashClipCount; ++step) {
    // Names count from 1 and indexes from 0: index 0 holds dash_hop_1 and index 10 holds
    // dash_hop_11.
    clips.push_back("vip_board/dash_hop_" + std::to_string(step));
  }
  return clips;
}

void SFXBridge::PlayDashTileSfx(int remaining) {
  if (remaining == 1) PlayFrom(_dashTile, static_cast<int>(_dashTile.size()) - 1);
  PlayFrom(_dashTile, remaining);
}

int SFXBridge::GetRandomTileSfx(int length) const { return Rng().Range(0, length); }

void SFXBridge::PlayFrom(const std::vector<Sound>& clips, int index) {
  if (index < 0 || index >= std::ssize(clips)) return;
  PlayEffect(clips[index]);
}

}  // namespace mm
