/*
 * Hands out the first free slot and makes more sources only when none is free. Returning a source
 * just clears its flag, so the source itself is kept for the next caller.
 */
#include "core/audio/audio_source_pool.h"

#include <algorithm>

namespace mm {

AudioSource& AudioSourcePool::GetAudioSource() {
  // all_of is true for an empty list, so a pool that started with size 0 grows here as well.
  if (std::ranges::all_of(_audioSources, &Slot::isTaken)) {
    // Doubling 0 would stay 0 and Grow would add nothing, leaving the search below without a free
    // slot.
    _poolSize = std::max(_poolSize, 1);
    Grow();
  }
  Slot& slot = *std::ranges::find(_audioSources, false, &Slot::isTaken);
  slot.isTaken = true;
  return *slot.source;
}

void AudioSourcePool::ReturnUnusedAudioSource(const AudioSource& source) {
  for (Slot& slot : _audioSources) {
    if (slot.source == &source) slot.isTaken = false;
  }
}

void AudioSourcePool::Grow() {
  for (int made = 0; made < _poolSize; ++made) {
    _audioSources.push_back({Make<AudioSource>(Sound(), _sourceOptions)});
  }
  // _poolSize is the number to add next time, not the total: starting from 1, the batches are 1, 2
  // and 4, and Size() goes 1, 3, 7.
  _poolSize *= 2;
}

}  // namespace mm
