#pragma once

#include "engine/motion/clip.h"
#include "engine/text/text.h"

namespace mm::kit {

// Shared motions as tweens, owned by the node that they move. Those on the scale take 1 as the
// resting scale.

// Activates the node and overshoots in from nothing to `scale`.
Tween PopIn(Node& node, float delay = 0, float scale = 1);
// Shrinks to nothing and deactivates the node.
Tween ShrinkAway(Node& node);
// A quick swell that settles again.
Tween Bump(Node& node, float amount = 0.2f);
// A shake of the head.
Tween Shake(Node& node);
// Flies in an arc to a global point. `bend` bows the way to the left (or right, if negative), as
// a fraction of its length.
Tween FlyTo(Node& node, Vec2 target, float seconds, float bend = 0.25f);
// Turns edge-on, calls `halfway` to change the face, and turns back.
Tween Flip(Node& node, float seconds, std::function<void()> halfway);
// Counts with grouped digits, after a prefix such as "+".
Tween CountUp(Text& text, long long from, long long to, float seconds, std::string prefix = {});

// Endless ones; `period` is one whole swing.
Tween Pulse(Node& node, float amount = 0.06f, float period = 1.2f);
Tween Bob(Node& node, float height = 14, float period = 2);
Tween Sway(Node& node, float degrees = 5, float period = 2);
Tween Spin(Node& node, float period = 20);

// The same as keys for clips: `Clip(1).Scale(star, kit::PopKeys(0.2f))`.
Clip::Keys<float> PopKeys(float start = 0, float seconds = 0.35f);
Clip::Keys<float> ShrinkKeys(float start = 0, float seconds = 0.25f);
Clip::Keys<float> PulseKeys(float start, float seconds, float amount = 0.15f);
// About 0, for a rotation or a coordinate.
Clip::Keys<float> ShakeKeys(float start, float seconds, float amplitude);
Clip::Keys<float> FadeInKeys(float start = 0, float seconds = 0.2f);
Clip::Keys<float> FadeOutKeys(float start = 0, float seconds = 0.2f);

}  // namespace mm::kit
