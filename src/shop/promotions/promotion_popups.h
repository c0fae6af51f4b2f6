#pragma once

#include <functional>

#include "core/settings/promotion.h"
#include "engine/core/event.h"

namespace mm {

class Object;

// The way to the popups that sell a promotion: "PromotionScene" for a regular one and
// "PiggyPromotionScene" for a piggy bank.
namespace PromotionPopups {

enum class Opening {
  // Takes its turn in the home's popups queue.
  HomePopup,
  // Opens at once through the home's popups queue, or not at all while the queue is busy, as a
  // button on the home does.
  HomeButton,
  // Opens at once over whatever shows.
  Immediate,
};

// False, and nothing opens, when no live promotion has that id, or for `HomeButton` while the
// home's queue is busy. `closeBoard` runs when the player
// buys from the VIP board, which is left before the contents fly; `closed` once the popup has gone,
// for an opener that waits on it, such as a home interaction.
bool Open(const Object& context, int promotionId, Opening opening,
          std::function<void()> closeBoard = {}, Callback<> closed = {});
// Takes a promotion's popup off the home, frees the home for its next turn and lets the deck
// settle; `closed` follows.
void Hide(const Object& context, const char* sceneName, Callback<> closed);
// The scene that sells the promotion.
const char* SceneName(const Promotion& promotion);
// The live promotion of that id, or null.
PromotionPtr FindLive(const Object& context, int promotionId);
// A downloaded picture of the promotion, or an empty sprite while it is not in the cache.
std::string AssetPicture(const Object& context, const std::string& url);

}  // namespace PromotionPopups

}  // namespace mm
