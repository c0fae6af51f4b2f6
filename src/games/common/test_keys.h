#pragma once

#include <functional>

#include "engine/input/pointer.h"

namespace mm {

class Object;

// Calls `onKey` for each key pressed while `owner` lives, and only when the game runs with
// `--debug`: test keys must never reach a player.
void ListenToTestKeys(Object& owner, std::function<void(Key)> onKey);

}  // namespace mm
