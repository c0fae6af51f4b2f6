#pragma once

namespace mm {

// The C library grows its threshold for giving a block pages of its own up to the largest block
// freed so far. After the first large picture, every raster then lands in the shared heap, and the
// holes that it leaves when freed stay resident. A fixed threshold keeps large blocks apart, and
// each goes back to the system as it is freed.
void KeepLargeBlocksApart();
// Hands the free pages inside the heap back to the system.
void ReturnFreePages();

}  // namespace mm
