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
  // A party's daylight would compete with the pieces.
  Add<ColorFill>(kit::kNightTop.WithAlpha(0.8f), kit::kNightBottom.WithAlpha(0.88f)).Stretch();
}

void IngameBackground::OnStart() {
  _picture->SetSprite(Get<PlatformGames>().GetPlatformBackground());
}

}  // namespace mm
