#include "hosting/decor/ingame_background.h"

#include "core/logging/wexa_logger.h"
#include "engine/draw/picture_library.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {
namespace {

// A party's daylight would compete with the pieces.
constexpr Color kDusk{0.44f, 0.26f, 0.72f, 1};

}  // namespace

void IngameBackground::Build() {
  Stretch();
  SetSortOrder(game_order::kBackground);
  kit::NightBackdrop(*this);
  _picture = Add<Image>();
  _picture->Stretch();
  _picture->SetFit(ImageFit::Cover);
  _picture->SetColor(kDusk);
  Add<ColorFill>(kit::kNightTop.WithAlpha(0.45f), kit::kNightTop.WithAlpha(0.62f)).Stretch();
}

void IngameBackground::OnStart() {
  const Sprite background = Get<PlatformGames>().GetPlatformBackground();
  if (!background.empty() && !Pictures().Exists(background)) {
    return WexaLogger::Log(*this, "Background not found");
  }
  _picture->SetSprite(background);
}

}  // namespace mm
