#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace mm {

// Destroys a texture that has been drawn into, pixels and all. SDL keeps a framebuffer for each
// size of target, and leaves the last texture drawn into attached to it: the driver then keeps
// that texture's pixels, a whole window's worth after a photo of the screen, until the window
// closes.
void DestroyTargetTexture(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace mm
