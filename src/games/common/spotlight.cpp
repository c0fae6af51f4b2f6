/*
 * Raises pieces over a dark sheet by changing their sort order, and remembers what each had before
 * so that Clear can undo it.
 */
#include "games/common/spotlight.h"

#include <algorithm>

#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kFadeSeconds = 0.25f;

// Empty when the piece sorts as its parent does; Clear then removes the order instead of fixing
// one.
std::optional<SortKey> OwnOrderOf(const Node& piece) {
  const SortKey order = piece.EffectiveSortKey();
  if (order == piece.Parent()->EffectiveSortKey()) return std::nullopt;
  return order;
}

}  // namespace

void Spotlight::Build() {
  Stretch();
  _dark = Placed(Add<ColorFill>(kit::kDimmer), {.alpha = 0});
  _dark->Stretch();
  _dark->SetSortOrder(game_order::kDim);
}

void Spotlight::Dim() {
  _dark->KillTweens();
  Animate(*_dark).FadeTo(1, kFadeSeconds);
}

void Spotlight::Lift(Node& piece, int order) {
  // Lifting a piece twice keeps the first record, since a second would save the raised order as
  // its own.
  const bool isNew =
      std::ranges::none_of(_lifted, [&](const Lifted& lifted) { return lifted.piece == &piece; });
  if (isNew) _lifted.push_back({piece, OwnOrderOf(piece)});
  piece.SetSortOrder(order);
}

void Spotlight::Clear() {
  for (const auto& [piece, ownOrder] : std::exchange(_lifted, {})) {
    if (!piece) continue;
    if (ownOrder) {
      piece->SetSortOrder(ownOrder->order, ownOrder->layer);
    } else {
      piece->ClearSortOrder();
    }
  }
  // At once: a fade would darken the pieces that were just put back.
  _dark->KillTweens();
  _dark->SetAlpha(0);
}

}  // namespace mm
