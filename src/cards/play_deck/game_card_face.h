#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Image;

// The front of a card: a tier's frame with a game's icon in its window.
class GameCardFace : public Node {
 public:
  void Show(int tier, const std::string& gameIcon);

 protected:
  void Build() override;

 private:
  Ref<Image> _frame, _gameIcon;
};

}  // namespace mm
