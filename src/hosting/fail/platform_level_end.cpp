/*
 * Runs the end of a level from the pause to the next step. A win loads the success scene; a loss
 * loads the banner scene, which calls back here when the player plays on or declines. Declining
 * builds a second screen that offers a rewarded ad or another purchase, and giving up there quits
 * the level. Every way of playing on clears the pause, sends the cash panel up and resets the
 * overlay before the host resumes the game.
 */
#include "hosting/fail/platform_level_end.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "hosting/fail/forfeit_panels.h"
#include "hosting/fail/level_fail_banner.h"
#include "hosting/fail/level_shop.h"
#include "hosting/fail/play_on_widgets.h"
#include "hosting/fail/reward_ad_fail_screen.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/level_home.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "kit/kit.h"

namespace mm {
namespace {

// Measured from the top anchor, so a positive height keeps the cash panel above the screen's edge.
constexpr float kCashUpY = 150;
constexpr float kSecondScreenY = -190;
// Above the fail banner's scene.
constexpr int kCashOrder = kit::Order::LevelEnd + 200;

}  // namespace

void PlatformLevelEnd::Build() {
  Stretch();
  SetSortOrder(kit::Order::LevelEnd);
}

// Nothing of it shows until the level ends, and its cash panel and second screen took a tenth of
// the overlay's load, in the frame after the level's build: they are made as the level first ends.
void PlatformLevelEnd::BuildContent() {
  levelEndContainer = kit::Fill(*this);
  levelEndContainer->SetActive(false);
  secondFailScreen = kit::Fill(*levelEndContainer);
  // A child of this node and not of the container, because it is shown after the container has
  // been hidden.
  _playOnSecondScreenAnimation = Add<PlayOnSecondScreen>();

  auto& cash = Placed(levelEndContainer->Add<CashBalanceManager>(),
                      {.anchor = Anchor::Top, .at = {0, kCashUpY}});
  cash.SetSortOrder(kCashOrder);
  // Under the HUD, whose goals stay in view; the second screen makes room for it.
  const float downY = GamesHUDManager::kBalanceY - Display().SafeInsets().top;
  _animator = Make<Animator>();
  _animator->Define("down", Clip(0.4f).Y(cash, {{0, kCashUpY}, {0.4f, downY, Ease::OutBack}}))
      .Define("up", Clip(0.3f).Y(cash, {{0, downY}, {0.3f, kCashUpY, Ease::InBack}}));
}

// Before the first level end there is no animator, and the trigger is dropped.
void PlatformLevelEnd::SetPanelUpTrigger() {
  if (_animator) _animator->SetTrigger("up");
}

void PlatformLevelEnd::SetPanelDownTrigger() {
  if (_animator) _animator->SetTrigger("down");
}

void PlatformLevelEnd::HideMainObject() {
  if (levelEndContainer) levelEndContainer->SetActive(false);
}

void PlatformLevelEnd::ShowMainObject() {
  EnsureContent();
  levelEndContainer->SetActive(true);
}

// The container's presence marks the content as built, so later level ends use the same nodes
// again.
void PlatformLevelEnd::EnsureContent() {
  if (!levelEndContainer) BuildContent();
}

void PlatformLevelEnd::ClearSecondScreen() {
  if (secondFailScreen) secondFailScreen->DestroyChildren();
}

void PlatformLevelEnd::ShowLevelEndOverlay(bool isSuccess, FailMode failMode) {
  _port.isGamePaused = true;
  ShowMainObject();
  // Stored before the branch: the banner's callback reads it, and so does OfferedAdMoves once the
  // banner is gone.
  _failMode = failMode;
  if (isSuccess) {
    OnLevelWin();
  } else {
    OnLevelFail();
  }
}

void PlatformLevelEnd::OnLevelWin() {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::HOME, SCREEN_TYPE::LEVEL_WON);
  Get<LevelHome>().OnLevelWon();
  Get<WexaMain>().LoadScene(level_scenes::kSuccess);
}

void PlatformLevelEnd::OnLevelFail() {
  Get<WexaMain>().UpdateCashBalances();
  Audio().PlayOneShot("level_end/banner_fall");
  // Runs when the scene has loaded, since the banner cannot be found earlier. An unknown game id
  // gives an empty Game, and with it an empty message.
  const auto fillBanner = [this] {
    const int gameId = Get<PlatformGames>().GameId();
    const Game game = Get<DataManager>().getGameById(gameId).value_or(Game());
    Find<LevelFailBanner>()->SetData(*this, GetFailTypeMsgByGame(game, _failMode), _failMode, game);
  };
  Get<WexaMain>().LoadScene(level_scenes::kFailBanner, true, {this, fillBanner});
}

// The fail mode's number is the index of its message. With two messages, mode 1 takes the second
// and mode 3 falls back to the first.
std::string PlatformLevelEnd::GetFailTypeMsgByGame(const Game& game, FailMode failMode) {
  const std::vector<std::string>& messages = game.fail_messages;
  const auto index = static_cast<std::size_t>(failMode);
  if (index < messages.size()) return messages[index];
  return messages.empty() ? "" : messages.front();
}

// On false the game stays paused and the shop opens. Closing the shop does not resume play: the
// player has to press the button again. On true the pause is already lifted, so the caller must go
// on to ContinuePlay.
bool PlatformLevelEnd::CheckForContinuePlay() {
  auto& wexaMain = Get<WexaMain>();
  if (!wexaMain.CanPurchaseWithCash(Get<DataManager>().getPlayOnCost())) {
    OpenShop();
    return false;
  }
  _port.isGamePaused = false;
  wexaMain.UpdateCashBalances();
  return true;
}

void PlatformLevelEnd::OpenShop() {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::SHOP_POPUP, SCREEN_TYPE::LEVEL_FAILED);
  // The banner steps aside while the shop is up, and comes back when it closes.
  Get<LevelShop>().Open({
      .opened = {this, [this] { ShowBanner(false); }},
      .purchaseFlying = {this, [this] { Get<WexaMain>().UpdateCashBalances(); }},
      .closed = {this, [this] { ShowBanner(true); }},
  });
}

void PlatformLevelEnd::ShowBanner(bool shown) {
  const auto banner = Find<LevelFailBanner>();
  // From the second screen the shop opens after the banner's scene was unloaded, and there is
  // nothing to hide or show.
  if (!banner) return;
  if (shown) {
    banner->ShowObject();
  } else {
    banner->HideObject();
  }
}

void PlatformLevelEnd::ContinuePlay() {
  auto& host = Get<PlatformGames>();
  // Cleared first: the game may lose the level again from within its play-on.
  ResetLevelEndSequence();
  // The flag is read and cleared in one step, so that the next loss starts again as a purchase
  // from the banner.
  if (std::exchange(_playOnSecondScreen, false)) {
    _playOnSecondScreenAnimation->ShowPlayOn();
    host.PlayOnGameSessionFromSecondScreen();
  } else {
    host.PlayOnGameSession();
  }
  Get<WexaMain>().UpdateCashBalances();
}

// Empties the second screen but keeps the container and cash panel for the next level end.
void PlatformLevelEnd::ResetLevelEndSequence() {
  ClearSecondScreen();
  HideMainObject();
  Get<WexaMain>().UnloadScene(level_scenes::kFailBanner);
}

void PlatformLevelEnd::ContinueToLevelFail() {
  // The second screen is made before the banner's scene goes, so that the change does not leave
  // the board bare.
  SetGameModeFailScreen();
  Get<WexaMain>().UpdateCashBalances();
  Get<WexaMain>().UnloadScene(level_scenes::kFailBanner);
}

// Returns 0 for no offer. An ad revives just a level lost for want of moves, even if one is ready
// for another fail mode.
int PlatformLevelEnd::OfferedAdMoves() const {
  const RewardedAdResponse offer =
      Get<DataManager>().AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::REVIVE);
  const bool isOffered =
      offer.IsAdReadyAndAvailablePerSegment(*this) && _failMode == FailMode::OutOfMoves;
  return isOffered ? offer.ConfigAmount : 0;
}

void PlatformLevelEnd::SetGameModeFailScreen() {
  EnsureContent();
  // Removes an earlier popup, so that two never lie over each other.
  ClearSecondScreen();
  const auto giveUp = [this] { ExitHome(); };
  auto& popup = kit::Popup(kit::Fill(*secondFailScreen, "SecondFail"),
                           {.title = "Keep Playing?", .onClose = giveUp});
  popup.Frame().SetY(kSecondScreenY);
  // An ad offer takes the place of both the forfeit panel and the paid button; "Give up" is there
  // in either case.
  if (const int moves = OfferedAdMoves(); moves >= 1) {
    popup.Add<RewardAdFailScreen>(*this, moves);
  } else {
    AddForfeitPanel(popup);
    AddPlayOnButton(popup, {.name = "SecondPlayOn"}).OnClick([this] { SecondButtonPressed(); });
  }
  kit::Button(popup, "Give up", kit::Red, {.name = "GiveUp", .width = 360, .height = 110})
      .OnClick(giveUp);
}

void PlatformLevelEnd::SecondButtonPressed() {
  if (!CheckForContinuePlay()) return;
  // Set after the check, so that a refused purchase leaves no mark, and before ContinuePlay, which
  // reads it.
  _playOnSecondScreen = true;
  // From the banner the "playOn" clip sends the cash panel up; here no clip runs, so it is done by
  // hand.
  SetPanelUpTrigger();
  ContinuePlay();
}

Task<> PlatformLevelEnd::ContinueAfterAd(int moves) {
  _port.isGamePaused = false;
  SetPanelUpTrigger();
  ResetLevelEndSequence();
  Get<WexaMain>().UpdateCashBalances();
  // Waits for the animation to end before the moves are given, unlike the paid way, which resumes
  // the game while it plays.
  co_await _playOnSecondScreenAnimation->ShowPlayOn();
  Get<PlatformGames>().PlayOnAfterAd(moves);
}

void PlatformLevelEnd::LeaveGame() {
  // Does nothing while a local popup is up, during a play lesson or when no game runs.
  if (_port.localPopupLoaded || Get<LevelHome>().IsInPlayLesson() ||
      !Get<PlatformGames>().IsGameRunning) {
    return;
  }
  // Set before the scene loads, so that a second press meanwhile does not load it twice.
  _port.localPopupLoaded = true;
  Get<WexaMain>().LoadScene(level_scenes::kQuit);
}

void PlatformLevelEnd::ExitHome() {
  ClearSecondScreen();
  auto& home = Get<LevelHome>();
  if (home.IsInPlayLesson()) home.EndPlayLesson();
  auto& host = Get<PlatformGames>();
  // The quit is recorded with the host's game, level and card before the host itself quits the
  // game.
  Get<GameManager>().OnQuitLevel(host.GameId(), host.GetCurrentGameLevel(), host.CurrentCardType);
  host.QuitGame();
}

}  // namespace mm
