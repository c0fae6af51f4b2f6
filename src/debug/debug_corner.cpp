#include "debug/debug_corner.h"

#include "debug/backdoor_games_container.h"
#include "debug/debug_options.h"
#include "engine/input/input_router.h"
#include "home/interactors/home_interactors_manager.h"
#include "kit/kit.h"
#include "kit/options/options_panel.h"

namespace mm {
namespace {

// On the left edge half way down, in the margin beside a board and below the home's top bar, so
// that it covers neither the avatar nor a balance.
constexpr float kCornerButton = 48;
constexpr float kButtonX = 26;
constexpr float kMenuX = 290;

}  // namespace

void DebugCorner::Build() {
  Stretch();
  SetSortOrder(kit::Order::System - 10, SortingLayer::Front);
  kit::RoundButton(*this, "emoji:🐞", kit::Violet,
                   {.name = "DebugButton",
                    .anchor = Anchor::Left,
                    .at = {kButtonX, 0},
                    .width = kCornerButton,
                    .alpha = 0.8f})
      .OnClick([this] { ToggleMenu(); });
  _menu = kit::Group(
      *this, {.name = "DebugMenu", .anchor = Anchor::Left, .at = {kMenuX, 0}, .active = false});
  Column& column = kit::ColumnOf(*_menu, 12);
  kit::Button(column, "Debug options", kit::Violet,
              {.name = "DebugOptionsButton", .width = 380, .height = 110})
      .OnClick([this] { OpenOptions(); });
  kit::Button(column, "All games", kit::Violet,
              {.name = "AllGamesButton", .width = 380, .height = 110})
      .OnClick([this] { OpenAllGames(); });
}

void DebugCorner::OnCreate() {
  DebugOptions::OnStartup(*this);
  Input().KeyPressed.Subscribe(*this, &DebugCorner::OnKey);
}

void DebugCorner::OnKey(Key key) {
  if (key == kMenuKey) ToggleMenu();
}

void DebugCorner::ToggleMenu() {
  if (_menu->IsActiveSelf()) {
    _menu->SetActive(false);
  } else {
    kit::PopIn(*_menu);
  }
}

void DebugCorner::OpenOptions() {
  _menu->SetActive(false);
  if (!Scenes().IsLoaded(OptionsPanel::kSceneName)) Scenes().Load(OptionsPanel::kSceneName);
}

// It waits its turn in the home's popups, as any popup of the home does.
void DebugCorner::OpenAllGames() {
  _menu->SetActive(false);
  if (const auto popups = Find<HomeInteractorsManager>()) {
    popups->AskShowPopup(BackdoorGamesContainer::kSceneName);
  }
}

}  // namespace mm
