/*
 * Defines the clips that CardView plays by name. They move, turn or scale the body alone, so they
 * don't disturb the position and scale that the table gives the card itself.
 */
#include "engine/motion/animator.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "kit/motions.h"

namespace mm::card_solitaire {

// A board has many cards and each plays few states, so the clips are made on demand.
void CardView::DefineClips() {
  Node& body = *_body;
  _animator->Define("card_flip", [&body] {
    // The card is narrowest at half time, the moment when ShowSide swaps front and back, which
    // hides the swap. Both take their timing from kFlipSeconds.
    return Clip(kFlipSeconds)
        .ScaleXY(body, {{0, {1, 1}}, {kFlipSeconds / 2, {0.02f, 1.06f}}, {kFlipSeconds, {1, 1}}});
  });
  _animator->Define("card_push", [&body] {
    // Ends at 1.08 rather than 1, the scale card_drop starts from, so a pushed card stays slightly
    // large until it lands on the pile.
    return Clip(0.2f).Scale(body, {{0, 1}, {0.08f, 0.88f}, {0.2f, 1.08f}});
  });
  _animator->Define("card_drop", [&body] {
    return Clip(0.25f).ScaleXY(
        body,
        {{0, {1.08f, 1.08f}}, {0.08f, {1.1f, 0.9f}}, {0.17f, {0.97f, 1.04f}}, {0.25f, {1, 1}}});
  });
  _animator->Define(
      "card_add", [&body] { return Clip(0.3f).Scale(body, {{0, 1}, {0.12f, 1.15f}, {0.3f, 1}}); });
  _animator->Define("card_blocked",
                    [&body] { return Clip(0.35f).Rotation(body, kit::ShakeKeys(0, 0.35f, 9)); });
  _animator->Define("card_up_action", [&body] {
    return Clip(0.45f)
        .Y(body, {{0, 0}, {0.15f, 26, Ease::OutQuad}, {0.45f, 0, Ease::OutBounce}})
        .Scale(body, {{0, 1}, {0.4f, 1.12f}, {0.45f, 1}});
  });
  _animator->Define("card_down_action", [&body] {
    return Clip(0.45f)
        .Y(body, {{0, 0}, {0.15f, -22, Ease::OutQuad}, {0.45f, 0, Ease::OutBounce}})
        .Scale(body, {{0, 1}, {0.4f, 1.12f}, {0.45f, 1}});
  });
  _animator->Define("card_random_action", [&body] {
    // A full turn: -360 looks the same as 0, so the card ends upright.
    return Clip(0.45f)
        .Rotation(body, {{0, 0}, {0.4f, -360, Ease::InOutQuad}, {0.45f, -360}})
        .Scale(body, {{0, 1}, {0.2f, 0.8f}, {0.45f, 1}});
  });
  for (const char* idle : {"card_up_idle", "card_down_idle", "card_random_idle"}) {
    _animator->Define(idle,
                      [&body] { return Clip(0.3f).Scale(body, kit::PulseKeys(0, 0.3f, 0.05f)); });
  }
  _animator->Define("card_streak_one",
                    [&body] { return Clip(0.4f).Scale(body, kit::PopKeys(0, 0.4f)); });
  // The pop starts 0.15 seconds late, and 0.15 plus its 0.4 gives the clip's 0.55.
  _animator->Define("card_streak_two",
                    [&body] { return Clip(0.55f).Scale(body, kit::PopKeys(0.15f, 0.4f)); });
}

}  // namespace mm::card_solitaire
