/*
 * Names a modifier by the kType of the alternative its variant holds.
 */
#include "games/flood/model/modifiers.h"

namespace mm::flood {

std::string_view TypeOf(const ModifierPlayerData& modifier) {
  return std::visit([](const auto& kind) { return kind.kType; }, modifier);
}

}  // namespace mm::flood
