/*
 * Maps the board's events to sounds and plays them as one-shots. Growing a pipe picks its note by
 * length, the misc sounds are picked by enum value, and the rest play one fixed clip or take one
 * through the bank's `Any`.
 */
#include "games/pipe_connect/sound_manager.h"

#include "hosting/sound/sound_bank.h"

namespace mm::pipe_connect {
namespace {

constexpr const char* connectionStart = "pipe_connect/connection_start";
constexpr SoundBank addSFX{"pipe_connect/add", 15};
constexpr SoundBank connectionSFX{"pipe_connect/connection_end", 3};
constexpr SoundBank highlightSFX{"pipe_connect/highlight", 3};
constexpr SoundBank chainHighlightSFX{"pipe_connect/chain", 4};
constexpr SoundBank miscSFX{"pipe_connect/misc", 3};

// A hole and one cell.
constexpr int kShortestPipe = 2;

}  // namespace

void PipeConnect_SoundManager::PlayAddSFX(int pipeLength) {
  // A pipe of 2 cells asks for index 0, one of 6 for index 4.
  Audio().PlayOneShot(addSFX.Clamped(pipeLength - kShortestPipe));
}

void PipeConnect_SoundManager::PlayMiscSFX(Misc sound) {
  // The enum's values are indexes into the bank, so they must keep step with its order.
  Audio().PlayOneShot(miscSFX.At(static_cast<int>(sound)));
}

void PipeConnect_SoundManager::PlayConnectionStart() { Audio().PlayOneShot(connectionStart); }

void PipeConnect_SoundManager::PlayConnectionEnd() {
  Audio().PlayOneShot(connectionSFX.Any(*this));
}

void PipeConnect_SoundManager::PlayHighlightSFX() { Audio().PlayOneShot(highlightSFX.Any(*this)); }

void PipeConnect_SoundManager::PlayChainHighlightSFX() {
  Audio().PlayOneShot(chainHighlightSFX.Any(*this));
}

}  // namespace mm::pipe_connect
