/*
 * Gives the booster screens their shared steps: reading the booster's row, pausing the level, and
 * opening a window tied to the booster's button. The host's port manager must be set before any of
 * these run, since Port dereferences it. OpenCallout sets the pause but does not lift it, so each
 * screen has to do so when it closes.
 */
#include "hosting/boosters/booster_popup.h"

#include "core/data/data_manager.h"
#include "hosting/boosters/booster.h"
#include "hosting/flow/platform_games.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

// Measured from the button's middle. Its disc has a radius of 88, so the window starts 62 above
// the disc's edge.
constexpr float kCalloutGap = 150;

}  // namespace

GamesPortManager& BoosterPopup::Port() const { return *Get<PlatformGames>().gamesPortManager; }

GameBooster BoosterPopup::BoosterRow(int boosterId) const {
  return Port().Interactions().GetGameBoosterById(boosterId);
}

void BoosterPopup::AnnounceScreen() const {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::BOOSTER_ACTIVATE, SCREEN_TYPE::PLAY_GAME);
}

kit::PopupBody& BoosterPopup::OpenCallout(int boosterId, std::string title,
                                          std::function<void()> onClose) {
  Port().isGamePaused = true;
  auto& popup =
      kit::Popup(Root(), {.title = std::move(title), .onClose = std::move(onClose), .spacing = 20});
  const Booster* button = Port().Interactions().FindBooster(boosterId);
  // With no such button in the bar, the popup keeps its usual place and gets neither pointer nor
  // lit copy.
  if (!button) return popup;

  const Vec2 anchor = button->GlobalPosition();
  Node& window = popup.Frame();
  // With the pivot at the bottom, the window grows upwards as rows are added and never down over
  // the button.
  window.SetPivot(Anchor::Bottom);
  window.SetPosition({0, anchor.y + kCalloutGap});
  kit::Picture(window, "port/pointer",
               {.anchor = Anchor::Bottom, .at = {anchor.x, 18}, .pivot = Anchor::Top});
  boosterPanel = Placed(Add<BoosterFace>(), {.at = anchor});
  SetBottomComponentsData(boosterId);
  return popup;
}

void BoosterPopup::AddShowcase(Node& parent, int boosterId) {
  auto& stage = kit::Group(parent, {.width = 280, .height = 280});
  kit::Rays(stage, kit::Gold.bottom.WithAlpha(0.6f), {.width = 400});
  kit::Sway(kit::Picture(stage, BigBoosterSprite(boosterId), {.width = 260}));
}

void BoosterPopup::SetBottomComponentsData(int boosterId) {
  // The state comes from the real button and the amount from the row, so the button must be
  // updated before its copy is.
  const Booster* button = Port().Interactions().FindBooster(boosterId);
  if (button) boosterPanel->Show(boosterId, button->CurrentState(), BoosterRow(boosterId).amount);
}

}  // namespace mm
