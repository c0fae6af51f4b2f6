#pragma once

#include <optional>
#include <vector>

#include "core/settings/store_item.h"
#include "engine/draw/picture_library.h"

// What a purchase gave, flying into the home's balances. The rewards were credited already; each
// of these only starts an animation that belongs to the home.
namespace mm {
class Object;
}  // namespace mm

namespace mm::purchase_flights {

// "RoruziZeriz/cards/card_" and the index, when the art has that card.
std::optional<Sprite> CardIcon(int index);
void FlyCash(const Object& context, int amount);
// Nothing for a card type without a picture.
void FlyCards(const Object& context, int cardIndex, int amount);
// One cluster of every booster with a picture, in order.
void FlyBoosters(const Object& context, const std::vector<StoreBooster>& boosters);

}  // namespace mm::purchase_flights
