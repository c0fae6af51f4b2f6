#pragma once

namespace mm {

// Marks the calling thread as one whose work can wait, such as rasterising or encoding. A worker
// woken by the main thread took that thread's processor on a busy machine, and left it waiting
// 22 ms in the middle of a frame; such a thread no longer takes the processor from a running one
// when it wakes, while its share of the processor stays the same.
void MarkAsBackgroundThread();

// Whether the calling thread has been marked so.
bool IsBackgroundThread();

}  // namespace mm
