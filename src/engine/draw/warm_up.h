#pragma once

struct SDL_Renderer;

namespace mm {

// Draws, unseen, one picture as every frame draws them, with the same texture format, filter and
// blending, into the window's back buffer, and waits until it is rasterised. A graphics driver
// compiles its shaders and makes its buffers at their first use, which would otherwise fall in the
// first frame that the player waits for. Call it between opening the window and its first frame;
// the back buffer is cleared after, and nothing is presented.
void WarmUpRenderer(SDL_Renderer* renderer);

}  // namespace mm
