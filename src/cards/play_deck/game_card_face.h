#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Image;

// The front of a card: a tier's frame with a game's icon in its window.
class GameCardFace : public Node {
 public:
  void Show(int tier, const std::string& gameIcon);
  // Asks for the pictures as they would show now, while the face may still be switched off.
  void AskAheadForPictures();

 protected:
  void Build() override;

 private:
  Ref<Image> _frame, _gameIcon;
};

}  // namespace mm
