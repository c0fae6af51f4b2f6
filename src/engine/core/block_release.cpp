/*
 * Marks the release thread in its first job, before any block.
 */
#include "engine/core/block_release.h"

#include "engine/core/background_thread.h"

namespace mm {

BlockRelease::BlockRelease() { _thread.Give(MarkAsBackgroundThread); }

}  // namespace mm
