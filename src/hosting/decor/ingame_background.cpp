#include "hosting/decor/ingame_background.h"

#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {

void IngameBackground::Build() {
  Stretch();
  SetSortOrder(game_order::kBackground);
  kit::NightBackdrop(*this);
  _picture = Add<Image>();
  _picture->Stretch();
  _picture->SetFit(ImageFit::Cover);
}

void IngameBackground::OnStart() {
  _picture->SetSprite(Get<PlatformGames>().GetPlatformBackground());
}

}  // namespace mm
