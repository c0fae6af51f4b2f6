/*
 * Sets up what every mini-game scene shares and answers the host's calls for it. Build makes the
 * sounds, HUD and overlays, registers with the host, and only then makes the lifecycle and the
 * game's own nodes. Booster and play-on calls pass to the lifecycle when the scene has a record,
 * and otherwise get fixed answers. Lessons and the booster overlay each keep a hold from _holds,
 * which AcceptsInput consults before the board may be touched.
 */
#include "games/common/game_root.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "engine/scene/display.h"
#include "games/common/game_record.h"
#include "games/common/level_lifecycle.h"
#include "hosting/boosters/use_booster_manager.h"
#include "hosting/decor/ingame_background.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/sound/booster_sound_manager.h"
#include "hosting/sound/top_bar_sound_manager.h"
#include "platform/asset_store.h"

namespace mm {
namespace {

constexpr float kBoardMargin = 36;

}  // namespace

void GameRoot::Build() {
  Make<TopBar_SoundManager>();
  Make<BoosterSoundManager>();
  Make<FirecrackerBooster>();
  Add<IngameBackground>();
  _hud = Add<GamesHUDManager>();
  _tutorial = Add<TutorialOverlay>();
  _tutorial->OnTutorialClose.Subscribe(*this, [this] { _lessonHold.Release(); });
  _boosterOverlay = Add<UseBoosterManager>();
  SetCurrentGlobal();
  // Without a record _lifecycle stays empty, which is why the contract methods below test it
  // first.
  if (_record) _lifecycle = Make<LevelLifecycle>(*this, *_record);
  BuildGame();
}

PlatformGames& GameRoot::Host() const { return Get<PlatformGames>(); }

void GameRoot::SetCurrentGlobal() { Host().SetCurrentGlobal(*this); }

void GameRoot::StartLevel(int gldLevel) { Host().StartLevel(GetBoosters(), gldLevel); }

void GameRoot::ShowLesson(float bubblePosition, std::string text, Vec2 at, bool alternateBubble) {
  // The hold is taken before the overlay is asked to appear, so there is no moment in between when
  // the board could be touched.
  _lessonHold = _holds.Take(InputHolds::Reach::Everything);
  _tutorial->ActivateTutorialOverlay(bubblePosition, std::move(text), at, alternateBubble);
}

Rect GameRoot::BoardArea(bool withStreakBar) const {
  const Insets safe = Display().SafeInsets();
  Rect safeArea = Display().CanvasRect();
  safeArea.max.y -= safe.top;
  safeArea.min.y += safe.bottom;
  return BoardArea(safeArea, withStreakBar);
}

Rect GameRoot::BoardArea(const Rect& safeArea, bool withStreakBar) const {
  // A negative growth shrinks the area on each side: with y from 0 to 1000 and a HUD 200 high, the
  // top ends at 1000 - 36 - 200 = 764.
  Rect area = safeArea.Grown(-kBoardMargin);
  area.max.y -= _hud->Height(withStreakBar);
  area.min.y += GameInteractionsManager::kBarHeight;
  return area;
}

bool GameRoot::AcceptsInput() const {
  return Host().IsGameRunning && !Host().IsGamePaused() && !_holds.IsHeld();
}

std::vector<int> GameRoot::GetBoosters() const {
  return _lifecycle ? _lifecycle->BoosterIds() : std::vector<int>{};
}

bool GameRoot::ApplyBooster(int booster_id) {
  return _lifecycle && _lifecycle->ApplyBooster(booster_id);
}

bool GameRoot::CanUseBooster(int booster_id) {
  // With no lifecycle the use is allowed, yet ApplyBooster returns false, so such a game has to
  // override ApplyBooster for a booster to take effect.
  return !_lifecycle || _lifecycle->CanUseBooster(booster_id);
}

bool GameRoot::CanInteractBooster() { return !_lifecycle || _lifecycle->CanInteractBooster(); }

void GameRoot::PlayOn(FailMode failMode) {
  if (_lifecycle) _lifecycle->PlayOn(failMode);
}

void GameRoot::OnBoosterOverlayShown(int boosterId) {
  if (_lifecycle) _lifecycle->OnBoosterOverlay(true, boosterId);
}

void GameRoot::OnBoosterOverlayHidden() {
  if (_lifecycle) _lifecycle->OnBoosterOverlay(false, 0);
}

void GameRoot::OpenUseBoosterPopup(int booster_id, const GameBooster& /*boosterData*/,
                                   Vec2 btnPosToPlace) {
  // A second call while the overlay is open only moves the panel; the game is not told again and
  // no further hold is taken.
  if (!_boosterOverlay->IsActiveSelf()) {
    OnBoosterOverlayShown(booster_id);
    _boosterOverlay->SetActive(true);
    _overlayHold = _holds.Take();
  }
  _boosterOverlay->ChangeBoosterPanelPosition(btnPosToPlace);
}

void GameRoot::CloseUseBoosterPopup() {
  if (_boosterOverlay->IsActiveSelf()) {
    _boosterOverlay->SetActive(false);
    // The hold goes before the game is told, so OnBoosterOverlayHidden already runs without the
    // overlay's hold on the board.
    _overlayHold.Release();
    OnBoosterOverlayHidden();
  }
  // The host hears of the closing even when the overlay was not open.
  Host().OnUseBoosterPopupClosed();
}

std::optional<Json> GameRoot::ReadLevelFile(const std::string& path) {
  std::string problem = "there is no such file";
  const std::optional<std::string> text = Assets().Read(path);
  // Parse is given `problem` to fill in; when no text was read it is not called, and the message
  // about the absent file stands.
  std::optional<Json> json = text ? Json::Parse(*text, &problem) : std::nullopt;
  if (!json) RefuseLevel(path, problem);
  return json;
}

void GameRoot::RefuseLevel(const std::string& path, const std::string& problem) {
  WexaLogger::LogError(*this, fmt::format("The level {} cannot be played: {}", path, problem));
  Host().AbandonLevel();
}

}  // namespace mm
