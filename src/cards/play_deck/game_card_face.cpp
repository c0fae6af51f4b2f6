#include "cards/play_deck/game_card_face.h"

#include "cards/play_deck/card_art.h"
#include "engine/draw/image.h"
#include "engine/draw/rasters_ahead.h"
#include "kit/basics.h"

namespace mm {

void GameCardFace::Build() {
  SetSize(kCardSize);
  _frame = kit::Picture(*this, {}, {.width = kCardSize.x, .height = kCardSize.y});
  _gameIcon = kit::Picture(*this, {}, {.name = "GameIcon", .at = {0, 30}, .width = 168});
}

void GameCardFace::Show(int tier, const std::string& gameIcon) {
  _frame->SetSprite(CardFaceSprite(tier));
  const bool hasIcon = Pictures().Exists(gameIcon);
  _gameIcon->SetActive(hasIcon);
  if (hasIcon) _gameIcon->SetSprite(gameIcon);
}

// Each picture on its own, since the face itself is switched off until the card turns edge-on.
void GameCardFace::AskAheadForPictures() {
  for (const Ref<Image>& part : {_frame, _gameIcon}) {
    if (part.IsAlive()) RastersAhead::Ask(*part, {0, 0});
  }
}

}  // namespace mm
