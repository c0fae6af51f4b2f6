#pragma once

#include "engine/draw/picture_library.h"

namespace mm {

class Object;
struct Reward;

// The picture of a Mania step's prize; empty for a kind that has none, which keeps the
// authored picture.
Sprite ManiaRewardArt(const Object& context, const Reward& reward);

}  // namespace mm
