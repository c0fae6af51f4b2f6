/*
 * Draws one variant of a task as a card with its picture and price, and shows whether it is the
 * chosen one. Build makes the parts from _option and ends in the unselected state; SetSelected
 * then switches the gold slab and the card's scale together.
 */
#include "meta/parties/tasks/customization_item.h"

#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

// Wider than the 303 of the cream panel laid over it, so a gold rim of 16 shows on either side.
constexpr Vec2 kSelectedSize{335, 398};
constexpr float kPassiveScale = 0.86f;
constexpr char kActiveState[] = "customizeItemContainer_idle_active";
constexpr char kPassiveState[] = "customizeItemContainer_idle_passive";

}  // namespace

void CustomizationItem::Build() {
  SetName("Variant" + std::to_string(_option.Id));
  SetSize({310, kSelectedSize.y});
  auto& card = kit::Group(Face());
  _selection = kit::Slab(card, kit::Gold,
                         {.at = {0, -4}, .width = kSelectedSize.x, .height = kSelectedSize.y});
  kit::Panel(card, kit::Surface::Cream, {.at = {0, 2}, .width = 303, .height = 356});
  auto& well =
      kit::Panel(card, kit::Surface::Lavender, {.at = {0, 40}, .width = 260, .height = 240});
  kit::Picture(well, _option.Icon, {.width = 216, .height = 200});
  BuildPrice(card);

  _animator = Make<Animator>();
  _animator
      ->Define(kActiveState,
               Clip(0.25f).Scale(card, {{0, kPassiveScale}, {0.25f, 1, Ease::OutBack}}))
      .Define(kPassiveState, Clip().Scale(card, {{0, kPassiveScale}}));
  // Has to come last, since it uses both the slab and the animator made above.
  SetSelected(false);
}

void CustomizationItem::BuildPrice(Node& card) {
  auto& price = kit::RowOf(card, 10, {.at = {0, -124}});
  // An ad outranks a cost: a variant with both shows the video icon and "Free". A cost of 0
  // without an ad shows "Free" and no icon.
  const bool isPaid = !_option.IsRewardAd && _option.Cost > 0;
  if (_option.IsRewardAd) kit::Picture(price, "icons/video", {.height = 60});
  if (isPaid) kit::Picture(price, "icons/cash", {.height = 60});
  kit::Label(price, isPaid ? WithThousands(_option.Cost) : "Free", kit::InkText(50));
}

void CustomizationItem::SetSelected(bool selected) {
  _selection->SetActive(selected);
  _animator->Play(selected ? kActiveState : kPassiveState);
}

}  // namespace mm
