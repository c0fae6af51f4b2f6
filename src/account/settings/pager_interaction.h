#pragma once

namespace mm {

class Object;

// Lets the main screen's pages be dragged again, or not, while a profile panel is up.
void SetPagerInteraction(const Object& context, bool interactable);

}  // namespace mm
