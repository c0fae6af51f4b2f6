#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace mm {

class Button;

// Stands between a button and the rewarded ad that it starts: `Make<AdButtonPress>(button)`.
// Without a network a click shows the offline popup instead.
class AdButtonPress : public Object {
 public:
  explicit AdButtonPress(Button& button);

  Event<> ItemClicked;

 private:
  void OnCreate() override;
  void OnClicked();

  Ref<Button> _button;
};

}  // namespace mm
