#pragma once

#include <string>

#include "engine/draw/picture_library.h"
#include "hosting/records/fail_mode.h"
#include "hosting/records/hosted_games.h"

namespace mm {

struct Game;

// The text material in which an offer's number stands.
inline constexpr const char* kReviveNumberMaterial = "Display Black SDF tasks variant name";

// What a play-on does for a level lost in that way, as the fail banner words it.
struct ReviveOffer {
  Sprite picture;
  std::string text;  // Rich text.
};

ReviveOffer ReviveOfferFor(FailMode failMode, const Game& game, SpaceRevive spaceRevive);
// A medal with "+N" on it; empty for a number that has none.
Sprite MovesSprite(int moves);

}  // namespace mm
