/*
 * Rebuilds the list of canvas areas hidden by opaque pictures, matching the draw list's items
 * against the active registered pictures.
 */
#include "engine/draw/opaque_covers.h"

#include <algorithm>

#include "engine/draw/image.h"

namespace mm {
void OpaqueCovers::Add(Image& picture) {
  if (std::ranges::find(_pictures, &picture) == _pictures.end()) _pictures.emplace_back(picture);
}

// The items are walked once, whatever the number of pictures, and not at all while none shows.
void OpaqueCovers::Find(const DrawList& list) {
  _found.clear();
  // Destroyed pictures must go before the loop below dereferences the rest.
  std::erase_if(_pictures, [](const Ref<Image>& picture) { return !picture.IsAlive(); });
  _shown.clear();
  for (const Ref<Image>& picture : _pictures) {
    if (picture->IsActiveInHierarchy()) _shown.push_back(picture.Get());
  }
  if (_shown.empty()) return;
  std::ranges::sort(_shown);
  const std::vector<DrawItem>& items = list.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    const auto shown = std::ranges::lower_bound(_shown, item.node);
    if (shown == _shown.end() || *shown != item.node) continue;
    // The bounds of a turned middle would take in canvas that it leaves bare, and a clip may cut
    // part of it away.
    if (item.tint.a < 1 || item.clip >= 0 || !item.transform.IsUpright()) continue;
    const std::optional<Rect> middle = static_cast<const Image*>(*shown)->SlicedMiddle(item.rect);
    // Indices rise with the walk, as the painter's binary search over the covers needs.
    if (middle) _found.push_back({i, item.transform.Bounds(*middle)});
  }
}

}  // namespace mm
