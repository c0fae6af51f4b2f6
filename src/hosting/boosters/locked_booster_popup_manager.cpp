/*
 * Fills the popup for a locked booster after its scene has loaded, with the id handed over by the
 * tapped button. The window and picture need just the id, while the name and level come from the
 * feature's unlock row.
 */
#include "hosting/boosters/locked_booster_popup_manager.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "kit/kit.h"

namespace mm {

void LockedBoosterPopupManager::SetAndDisplayBoosterData(int boosterId) {
  Get<SFXManager>().PlayLockedTap();
  auto& popup = OpenCallout(boosterId, "Locked", [this] { ClosePopup(); });
  AddShowcase(popup, boosterId);

  // A booster's id is also its id as a feature.
  const auto row = Get<DataManager>().GetFeatureUnlock(static_cast<FEATURES>(boosterId));
  // Without a row, the popup stays up with its title and picture alone.
  if (!row) return;
  kit::Label(popup, row->featureName, kit::InkText(64), {.width = popup.InnerWidth()});
  kit::Paragraph(
      popup,
      fmt::format("Collect disco balls and complete player level {} to unlock it.", row->level));
}

Task<> LockedBoosterPopupManager::ClosePopup() {
  co_await kit::PopOut(Root());
  // The pause set on opening ends after the popup has left the screen.
  Port().isGamePaused = false;
  Get<WexaMain>().UnloadScene(level_scenes::kLockedBooster);
}

}  // namespace mm
