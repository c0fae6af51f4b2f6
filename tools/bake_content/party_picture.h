#pragma once

#include <string>

#include "engine/pictures/picture_finder.h"
#include "meta/parties/view/party_layout.h"

namespace mm {

enum class PartyState { Locked, Empty, Full };

// The picture of a party that the fans screen shows: the middle band of its scene.
Bitmap PaintParty(PictureFinder& finder, const PartyLayout& layout, PartyState state);
// Everything that picture is made from, to tell when it is out of date.
std::string PartyRecipe(PictureFinder& finder, const PartyLayout& layout);

}  // namespace mm
