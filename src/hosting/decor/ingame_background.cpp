#include "hosting/decor/ingame_background.h"

#include "core/logging/wexa_logger.h"
#include "engine/draw/picture_library.h"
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
  const Sprite background = Get<PlatformGames>().GetPlatformBackground();
  if (!background.empty() && !Pictures().Exists(background)) {
    return WexaLogger::Log(*this, "Background not found");
  }
  _picture->SetSprite(background);
}

}  // namespace mm
