/*
 * Shows one picture of praise, picked by index, over rays and sparkles, and then destroys its own
 * node. Build sets up everything, so no later call is needed.
 */
#include "games/connect_dots/views/combo_text.h"

#include <fmt/format.h>

#include "engine/motion/animator.h"
#include "hosting/game_order.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

constexpr float kLifetime = 2.3f;
// It makes way before the firecracker that it announces appears.
constexpr float kLeaves = 0.95f;

}  // namespace

void ComboText::Build() {
  SetSortOrder(game_order::kFlying);
  Node& badge = kit::Group(*this);
  kit::Rays(badge, kWhite.WithAlpha(0.6f), {.width = 900});
  kit::Picture(badge, fmt::format("connect_dots/combo_{}", _index),
               {.name = "combo_X", .width = 720});
  kit::Sparkles(badge, {.width = 720, .height = 280});

  // The badge reaches full size at 0.3 s, creeps up to 1.06 at 0.95 s and is back at 0 by 1.15 s.
  // The node itself lives on until 2.3 s.
  Make<Animator>()
      .Define("show", Clip(kLifetime)
                          .Scale(badge, {{0, 0},
                                         {0.3f, 1, Ease::OutBack},
                                         {kLeaves, 1.06f},
                                         {kLeaves + 0.2f, 0, Ease::InBack}})
                          .Rotation(badge, {{0, 24}, {0.3f, 4, Ease::OutBack}}))
      .Play("show");
  DestroyAfter(kLifetime);
}

}  // namespace mm::connect_dots
