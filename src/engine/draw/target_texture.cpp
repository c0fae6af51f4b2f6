/*
 * Frees a render target in three steps: detach it from its framebuffer under OpenGL, return to the
 * default target, then destroy it.
 */
#include "engine/draw/target_texture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <string_view>

namespace mm {
namespace {

using AttachTexture = void(APIENTRY*)(GLenum target, GLenum attachment, GLenum textureTarget,
                                      GLuint texture, GLint level);

// The prefix also matches SDL's OpenGL ES renderers, such as "opengles2".
bool DrawsWithOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 &&
         std::string_view(info.name).starts_with("opengl");
}

// Leaves the framebuffer that `texture` is bound to without it.
void DetachFromFramebuffer(SDL_Renderer* renderer, SDL_Texture* texture) {
  // Making the texture the target binds its framebuffer, which the detaching call below then acts
  // on.
  if (!DrawsWithOpenGl(renderer) || SDL_SetRenderTarget(renderer, texture) != 0) return;
  const auto attach =
      reinterpret_cast<AttachTexture>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  // Texture 0 stands for no attachment.
  if (attach) attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

}  // namespace

void DestroyTargetTexture(SDL_Renderer* renderer, SDL_Texture* texture) {
  DetachFromFramebuffer(renderer, texture);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(texture);
}

}  // namespace mm
